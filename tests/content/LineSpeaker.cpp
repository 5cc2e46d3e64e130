/*
 * Works out who speaks a dialogue line and where that person is drawn in the current frame.
 * speakerOf cuts the label off the line, turns it into a person with the help of the director's
 * player number and the state of the telephone, then gathers that person's shown figures. Avatars
 * come from the director's own lists, while cut-scene figures are found by searching the scene for
 * bodies that share an avatar's material. Nothing is kept between calls, so a result holds only
 * for the frame it was asked in.
 */
#include "LineSpeaker.h"

#include <cctype>

#include "director/GameManager.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/MeshRenderer.h"
#include "SpeakerSight.h"

namespace bc::views {

namespace {

// Compared with the index of the colon, so a label may have up to 16 letters; "ShopKeeper" takes
// 10.
constexpr std::size_t kLongestLabel = 16;

bool liveAndShown(const GameObject* o) { return o && !o->isPendingDestroy() && o->activeInHierarchy(); }

// Only direct children are searched and the first capsule wins. Whether it is shown does not
// matter, so a hidden avatar still serves as the colour reference.
const MeshRenderer* bodyOf(const GameObject* avatar) {
    if (!avatar) return nullptr;
    for (const GameObject* c : avatar->children())
        if (const auto* r = c->getComponent<MeshRenderer>(); r && r->shape() == MeshRenderer::Shape::Capsule) return r;
    return nullptr;
}

// The avatar drawn in a person's colours: the spouses by pair, the dealer, the child.
const GameObject* avatarOf(const GameManager& d, const std::string& person) {
    // Entry 0 is enough here, shown or not, because figuresOf uses this avatar for its material;
    // avatarsOf picks the spouses to look at.
    if (person == "wife") return d.woman1.empty() ? nullptr : d.woman1[0];
    if (person == "husband") return d.man1.empty() ? nullptr : d.man1[0];
    if (person == "dealer") return d.Dealer;
    if (person == "child") return d.child;
    return nullptr;
}

// A figure's own objects: the avatar or dressed figure (an animated object)
// whose look it is, or the figure itself.
const GameObject* ownerOf(const MeshRenderer& r) {
    const GameObject* parent = r.gameObject().parent();
    // A figure with its own Animator stays its own owner even under an animated parent, so it is
    // not taken for a part of that parent.
    if (parent && parent->getComponent<Animator>() && !r.gameObject().getComponent<Animator>()) return parent;
    return &r.gameObject();
}

// Covers the whole of both lists, not just one person's entries, so that figuresOf never adds an
// avatar a second time as a cut-scene figure.
bool isAvatar(const GameManager& d, const GameObject* o) {
    for (const auto* list : {&d.woman1, &d.man1})
        for (const GameObject* a : *list)
            if (a == o) return true;
    return o == d.Dealer || o == d.child;
}

// The person's avatars that are shown: for the spouses both pairs' (one of
// each is played), else the one avatar.
std::vector<const GameObject*> avatarsOf(const GameManager& d, const std::string& person) {
    std::vector<const GameObject*> out;
    auto add = [&](const std::vector<bc::GameObject*>& list, std::size_t i) {
        if (i < list.size()) out.push_back(list[i]);
    };
    if (person == "wife" || person == "husband") {
        const bool wife = person == "wife";
        // The lists cross at entry 1: the wife is woman1[0] or man1[1], the husband man1[0] or
        // woman1[1].
        add(wife ? d.woman1 : d.man1, 0);
        add(wife ? d.man1 : d.woman1, 1);
    } else if (const GameObject* a = avatarOf(d, person)) {
        out.push_back(a);
    }
    return out;
}

// Every shown figure of the person: the avatars, and the cut-scene figures
// drawn in the colours of the person's avatar.
std::vector<Figure> figuresOf(const GameManager& d, const std::string& person) {
    std::vector<Figure> out;
    for (const GameObject* a : avatarsOf(d, person))
        if (liveAndShown(a) && a->child(2)) out.push_back({a, a->child(2)->transform().position()});
    // Without a reference material there is nothing to match cut-scene figures by, so the avatars
    // found so far are the whole answer.
    const MeshRenderer* reference = bodyOf(avatarOf(d, person));
    if (!reference || !reference->material()) return out;
    for (const MeshRenderer* r : d.engine().findObjectsOfType<MeshRenderer>()) {
        if (!r->visible() || r->shape() != MeshRenderer::Shape::Capsule || r->material() != reference->material()) continue;
        const GameObject* own = ownerOf(*r);
        if (!isAvatar(d, own)) out.push_back({own, headOf(*r)});
    }
    return out;
}

// The renderer must sit on the named object itself; a body on a child is not looked for.
std::vector<Figure> figuresNamed(const GameManager& d, const std::string& name) {
    std::vector<Figure> out;
    for (const GameObject* o : d.engine().objects())
        if (o->name() == name && liveAndShown(o))
            if (const auto* r = o->getComponent<MeshRenderer>()) out.push_back({o, headOf(*r)});
    return out;
}

// A pno of 1 plays the husband; every other value counts as the wife. partnerSide must stay the
// exact opposite.
std::string playerSide(const GameManager& d) { return d.pno == 1 ? "husband" : "wife"; }
std::string partnerSide(const GameManager& d) { return d.pno == 1 ? "wife" : "husband"; }

// A call is on while the caller holds the handset of the pair.
bool callOn(const GameManager& d) {
    // The size test covers both indexes, 1 and 3, before either is read.
    return d.phone.size() > 3 && (liveAndShown(d.phone[1]) || liveAndShown(d.phone[3]));
}

}  // namespace

// "Dealer:..." has its colon at index 6 and gives "Dealer". A space or digit before the colon
// gives an empty label, as in "At 5: go".
std::string speakerLabel(const std::string& line) {
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos || colon == 0 || colon > kLongestLabel) return {};
    for (std::size_t i = 0; i < colon; ++i)
        if (!std::isalpha(static_cast<unsigned char>(line[i]))) return {};
    return line.substr(0, colon);
}

Speaker speakerOf(const GameManager& d, const std::string& line) {
    Speaker s;
    s.label = speakerLabel(line);
    const std::string& l = s.label;
    if (l == "Wife" || l == "Husband" || l == "Child") {
        s.person = l == "Wife" ? "wife" : l == "Husband" ? "husband" : "child";
    } else if (l == "Customer") {
        s.person = playerSide(d);
        s.note = "the customer is the player's side";
    } else if (l == "Client" || l == "Dealer") {
        // With pno 1, "Client" is the wife during a call and the husband otherwise; "Dealer" is
        // the wife during a call and the dealer otherwise.
        if (callOn(d)) {
            s.person = partnerSide(d);
            s.note = l == "Dealer" ? "the dealer on the telephone: seen on the caller" : "the client is the caller";
        } else {
            s.person = l == "Dealer" ? "dealer" : playerSide(d);
            if (l == "Client") s.note = "the client is the player's side";
        }
    } else if (l == "ShopKeeper") {
        s.person = "shopkeeper";
    }
    // The shopkeeper has no entry in avatarOf, so he is found by object name instead of by colour.
    if (s.person == "shopkeeper") s.figures = figuresNamed(d, "the shopkeeper");
    else if (!s.person.empty()) s.figures = figuresOf(d, s.person);
    return s;
}

}  // namespace bc::views
