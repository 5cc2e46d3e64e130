// The children that the director and the scripts reach by number, as the
// scene is built (before any start-up has moved or switched anything).
#include <functional>
#include <initializer_list>

#include "GameSceneFixture.h"
#include "director/Tutorials.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/Camera.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Image.h"
#include "platform/ParticleEffect.h"
#include "platform/ui/Text.h"
#include "platform/Timeline.h"
#include "platform/TouchSelection.h"
#include "story/CustomCutScene.h"

namespace content_test {
namespace {

using bc::GameObject;

// Walks down from `o` one child number per level, so {1, 0} means child 0 of child 1. Once a level
// yields null the rest of the walk stays null and nothing is dereferenced, so the result can be
// tested just once at the end. An empty path gives back `o` itself.
GameObject* at(GameObject* o, std::initializer_list<int> path) {
    for (int i : path) o = o ? o->child(i) : nullptr;
    return o;
}

// A null object counts as not having the component, so a lookup through at() that finds nothing
// fails its row through the ordinary false result.
template <class C>
bool has(const GameObject* o) {
    return o && o->getComponent<C>();
}
// Reads the object's own switch, not the state it inherits: a child left on under a hidden parent
// is not "inactive" here. Null gives false, so a row that asks for a hidden object also asks that
// it exists.
bool inactive(const GameObject* o) { return o && !o->activeSelf(); }
// Compares the offset from the parent, not the world position, so the rows hold wherever the
// character stands. The tolerance is a distance of 0.0001 in scene units, enough to absorb float
// rounding.
bool localAt(const GameObject* o, bc::Vec3 p) { return o && glm::length(o->transform().localPosition() - p) < 1e-4f; }
// World distance, so the two objects may hang under different parents. Both are dereferenced
// unconditionally and must exist.
float apart(const GameObject* a, const GameObject* b) {
    return glm::length(a->transform().position() - b->transform().position());
}
// Gives the handler's name as text for comparison. A null object or one without a Button yields
// "(no button)", which equals none of the handler names the rows expect.
std::string clickOf(const GameObject* o) {
    auto* b = o ? o->getComponent<bc::Button>() : nullptr;
    return b ? b->onClick() : "(no button)";
}

// One expectation about the built scene. `what` is printed when `holds` returns false, so it has
// to say which slot was meant and what belongs in it.
struct Row {
    const char* what;
    std::function<bool(GameManager&)> holds;
};

class NumberedChildren : public GameSceneTest {
protected:
    // The setting is written before the load so that it is in place while the scene is built. A
    // failed ASSERT here keeps the test body from running, so gm() is not used on a scene that did
    // not load. No frame is stepped afterwards.
    void SetUp() override {
        engine.settings().setInt("Quest", 0);
        ASSERT_TRUE(engine.loadSceneNow("MainScene")) << lastLog();
    }
};

TEST_F(NumberedChildren, ChildrenReachedByNumberHoldWhatTheirUsersNeed) {
    // The predicates only read the scene, so the rows are independent and can be added or
    // reordered freely. Paths in the texts are child numbers from the named object:
    // "levels[2]/1/0" is at(d.levels[2], {1, 0}).
    const Row rows[] = {
        {"woman1[p]/2 is the look-at point 1.6 m above the feet",
         [](GameManager& d) { return localAt(at(d.woman1[0], {2}), {0, 1.6f, 0}) && localAt(at(d.woman1[1], {2}), {0, 1.6f, 0}); }},
        {"woman1[p]/3 is the side point 0.8 m to the right",
         [](GameManager& d) { return localAt(at(d.woman1[0], {3}), {0.8f, 0, 0}) && localAt(at(d.woman1[1], {3}), {0.8f, 0, 0}); }},
        {"woman1[p]/4 is the follow point 0.8 m behind (a follower at rest stands within 2 m)",
         [](GameManager& d) { return localAt(at(d.woman1[0], {4}), {0, 0, -0.8f}) && localAt(at(d.woman1[1], {4}), {0, 0, -0.8f}); }},
        {"woman1[p]/5 to /7 are the pair's own closing timelines, hidden",
         [](GameManager& d) {
             // Each avatar needs its own set; for a pair that makes six objects, and one that is
             // missing, lacks a timeline or is switched on fails the row.
             for (GameObject* a : d.woman1)
                 for (int c : {5, 6, 7})
                     if (!has<bc::Timeline>(at(a, {c})) || !inactive(at(a, {c}))) return false;
             return true;
         }},
        {"child/2 is the look-at point 1 m up", [](GameManager& d) { return localAt(at(d.child, {2}), {0, 1.0f, 0}); }},
        {"Vehical[c]/5 is the engine sound",
         [](GameManager& d) { return has<bc::AudioSource>(at(d.Vehical[0], {5})) && has<bc::AudioSource>(at(d.Vehical[1], {5})); }},
        {"joystick/0/0/0 is the stick control", [](GameManager& d) { return at(d.joystick, {0, 0, 0}) != nullptr; }},
        {"map/0, map/0/1 and map/1 are images, map/0/0 an object",
         [](GameManager& d) {
             // map/0/0 is tested for existence alone, as the pointer itself serves as the
             // condition; the other three must carry an image.
             return has<bc::Image>(at(d.map, {0})) && at(d.map, {0, 0}) && has<bc::Image>(at(d.map, {0, 1})) &&
                    has<bc::Image>(at(d.map, {1}));
         }},
        {"buyCarPanel/0: the message, the offer 1 to 3 (buy among them), 4 hidden, 5 the own car",
         [](GameManager& d) {
             GameObject* c = at(d.buyCarPanel, {0});
             // Children 3 and 5 are told apart by their click handlers, so swapping the buy button
             // and the own-car button fails even though both are buttons.
             return has<bc::Text>(at(c, {0})) && at(c, {1})->activeSelf() && clickOf(at(c, {3})) == "GameManager.BuyOtherCar" &&
                    inactive(at(c, {4})) && clickOf(at(c, {5})) == "GameManager.sitInTheCar";
         }},
        {"toturial has its four pages", [](GameManager& d) { return d.toturial->childCount() == 4; }},
        {"the tutorial panel's children are its three pages, each with its next button",
         [](GameManager& d) {
             GameObject& panel = d.gameObject().getComponent<Tutorials>()->tutorialPanel->gameObject();
             // The count comes first because a panel without children would otherwise pass the
             // loop below without one button being looked at.
             if (panel.childCount() != 3) return false;
             // The button's name is derived from the last character of its page's name: a page
             // ending in "2" must hold "tutorial next 2". This works for single-digit page
             // numbers, so a tenth page would need another way of forming the name.
             for (GameObject* page : panel.children())
                 if (clickOf(page->findChild("tutorial next " + page->name().substr(page->name().size() - 1))) !=
                     "Tutorials.tutorialOk")
                     return false;
             return true;
         }},
        {"the cut's caption has its label as child 0",
         [](GameManager& d) { return has<bc::Text>(at(d.gameObject().getComponent<CustomCutScene>()->TextPanel, {0})); }},
        {"the recentre button is a child of pausebutton",
         [](GameManager& d) { return clickOf(d.pausebutton->findChild("recentre")) == "GameManager.FCameOnOf"; }},
        {"levels[2]/1/0 and /1/1 are the speaker views, hidden",
         [](GameManager& d) {
             return has<bc::Camera>(at(d.levels[2], {1, 0})) && inactive(at(d.levels[2], {1, 0})) &&
                    has<bc::Camera>(at(d.levels[2], {1, 1})) && inactive(at(d.levels[2], {1, 1}));
         }},
        {"levels[2]/2 is the hand-over line inside the dealerTalk goal, hidden",
         [](GameManager& d) {
             GameObject* line = at(d.levels[2], {2});
             // inactive() is false for null, so the && stops before apart() would dereference a
             // missing line. The last test puts the line within 0.01 of child 7 of the goal
             // holder, levels[2]/0.
             return inactive(line) && has<bc::Collider>(line) && apart(line, at(d.levels[2], {0, 7})) < 0.01f;
         }},
        {"levels[3]/1 the call view; /2 and /3 the purchase's shots, hidden",
         [](GameManager& d) {
             return has<bc::Camera>(at(d.levels[3], {1})) && inactive(at(d.levels[3], {2})) && inactive(at(d.levels[3], {3}));
         }},
        {"levels[3]/5 the paint set, hidden, with the selectable bench",
         [](GameManager& d) {
             // The bench is child 0 of the paint set and its particle effect is child 0 of the
             // bench, that is levels[3]/5/0/0. Only the set's own switch has to be off; switching
             // the set on is then what brings the bench up, provided its own switch is on.
             GameObject* bench = at(d.levels[3], {5, 0});
             return inactive(at(d.levels[3], {5})) && has<bc::TouchSelection>(bench) && has<bc::BoxCollider>(bench) &&
                    has<bc::ParticleEffect>(at(bench, {0}));
         }},
        {"levels[4]/1 the talk's continuation (a timeline, hidden); /2 the talk band",
         [](GameManager& d) {
             // The two are built in opposite states: the timeline waits switched off, while the
             // band must be on from the start.
             return has<bc::Timeline>(at(d.levels[4], {1})) && inactive(at(d.levels[4], {1})) &&
                    has<bc::Collider>(at(d.levels[4], {2})) && at(d.levels[4], {2})->activeSelf();
         }},
        {"levels[5]/1 the porch seat; /2 the truck and /3 the cup, hidden",
         [](GameManager& d) { return at(d.levels[5], {1}) && inactive(at(d.levels[5], {2})) && inactive(at(d.levels[5], {3})); }},
        {"levels[6]/1 and /2 are the two seats, 1 m apart",
         [](GameManager& d) { return std::abs(apart(at(d.levels[6], {1}), at(d.levels[6], {2})) - 1.0f) < 1e-3f; }},
        {"levels[8]/1 the call view; /2 truck, /3 delivery man, /4 chairs, hidden",
         [](GameManager& d) {
             return has<bc::Camera>(at(d.levels[8], {1})) && inactive(at(d.levels[8], {2})) && inactive(at(d.levels[8], {3})) &&
                    inactive(at(d.levels[8], {4}));
         }},
        {"levels[9]/4 is the piksFirst goal, the stage's first goal",
         [](GameManager& d) { return at(d.levels[9], {4}) == d.FirstCheckPoint[9] && d.FirstCheckPoint[9]->tag() == "piksFirst"; }},
        {"levels[10]/1 the card search (a timeline, hidden): 0 and 1 the drive-by views, 2 the wallet, 3 its caption",
         [](GameManager& d) {
             GameObject* s = at(d.levels[10], {1});
             // The wallet at child 2 must carry a camera just like the two views before it; only
             // child 3 is a text.
             return has<bc::Timeline>(s) && inactive(s) && has<bc::Camera>(at(s, {0})) && has<bc::Camera>(at(s, {1})) &&
                    has<bc::Camera>(at(s, {2})) && has<bc::Text>(at(s, {3}));
         }},
        {"levels[11]/1 the call set, hidden, its child 0 the neighbourhood view",
         [](GameManager& d) { return inactive(at(d.levels[11], {1})) && has<bc::Camera>(at(d.levels[11], {1, 0})); }},
        {"levels[12]/1/0 the floor indicator; /3 and /5 at the dealer's desk",
         [](GameManager& d) {
             // Children 3 and 5 must both coincide with the dealer's place for stage 12, compared
             // in world space because the two hang under different lists.
             return has<bc::Animator>(at(d.levels[12], {1, 0})) && apart(at(d.levels[12], {3}), d.DealerPositions[12]) < 0.01f &&
                    apart(at(d.levels[12], {5}), d.DealerPositions[12]) < 0.01f;
         }},
        {"levels[13]/1 the armchair seat", [](GameManager& d) { return at(d.levels[13], {1}) != nullptr; }},
        {"levels[14]/1 the hammer shown, /3 the hung photo hidden",
         [](GameManager& d) { return at(d.levels[14], {1})->activeSelf() && inactive(at(d.levels[14], {3})); }},
        {"CutSceneObj[10]/0 and CutScenePlayer[2], [3]: an animator and one hidden look per pair",
         [](GameManager& d) {
             // Three figures share one rule: an animator on the figure itself, and children 0 and
             // 1, one look per pair, both off until one is chosen.
             for (GameObject* f : {at(d.CutSceneObj[10], {0}), d.CutScenePlayer[2], d.CutScenePlayer[3]})
                 if (!has<bc::Animator>(f) || !inactive(at(f, {0})) || !inactive(at(f, {1}))) return false;
             return true;
         }},
        {"otherPLayers[0]: the arrival spots of the partner and the player avatar, 1 m apart",
         [](GameManager& d) { return std::abs(apart(at(d.otherPLayers[0], {0}), at(d.otherPLayers[0], {1})) - 1.0f) < 1e-3f; }},
        {"otherPLayers[7] F's garden set; [8] to [11] one set of eight F stand points",
         [](GameManager& d) {
             // The comparison is between pointers, so slots 8 and 11 must hold the very same
             // object; an equal-looking copy would fail.
             return d.otherPLayers[7]->childCount() == 3 && d.otherPLayers[8] == d.otherPLayers[11] &&
                    d.otherPLayers[8]->childCount() == 8;
         }},
        {"otherPLayers[12]: ten D stand points, 8 and 9 1 m apart",
         [](GameManager& d) {
             // The size is tested before otherPLayers[12] is read, since 12 is the last valid
             // index of 13 entries.
             return d.otherPLayers.size() == 13 && d.otherPLayers[12]->childCount() == 10 &&
                    std::abs(apart(at(d.otherPLayers[12], {8}), at(d.otherPLayers[12], {9})) - 1.0f) < 1e-3f;
         }},
        {"level2Obj[12]: the rig's camera, and only the sofa's collider live",
         [](GameManager& d) {
             GameObject* rig = d.level2Obj[12];
             // Child 0 is the camera and children 1 to 4 carry the colliders, hence five. The
             // count is settled before the loop dereferences those four.
             if (!has<bc::Camera>(at(rig, {0})) || rig->childCount() != 5) return false;
             for (int k = 1; k <= 4; ++k)
                 if (rig->child(k)->getComponent<bc::BoxCollider>()->enabled() != (k == 1)) return false;
             return true;
         }},
        {"the Dealer's follow point 0.8 m behind him",
         [](GameManager& d) { return localAt(d.Dealer->findChild("DealerFollowPoint"), {0, 0, -0.8f}); }},
    };
    // EXPECT rather than ASSERT, so one wrong slot does not hide the others: a single run lists
    // every row that fails.
    for (const Row& r : rows) EXPECT_TRUE(r.holds(gm())) << r.what;
}

// Users index these arrays with fixed numbers, so an entry added or dropped in the middle shifts
// the meaning of those after it. A changed size here is a sign to check the users of the later
// slots as well.
TEST_F(NumberedChildren, ArraysHaveTheirSizes) {
    GameManager& d = gm();
    EXPECT_EQ(d.level2Obj.size(), 14u);
    EXPECT_EQ(d.otherPLayers.size(), 13u);
    EXPECT_EQ(d.phone.size(), 4u);
    EXPECT_EQ(d.Box.size(), 4u);
    EXPECT_EQ(d.Houses.size(), 2u);
    EXPECT_EQ(d.cups.size(), 6u);
    EXPECT_EQ(d.NewHomeBox.size(), 3u);
    EXPECT_EQ(d.lvl4TalkCams.size(), 2u);
    EXPECT_EQ(d.lvl10DealCams.size(), 2u);
    EXPECT_EQ(d.CutScenePlayer.size(), 4u);
    // Stages 2 to 9 have two timelines, the others one: s = 9 expects 2, s = 10 expects 1. Index 1
    // is therefore valid for stages 2 to 9 only.
    for (int s = 0; s < 15; ++s) EXPECT_EQ(d.timeLine[s].timeLine.size(), s >= 2 && s <= 9 ? 2u : 1u) << "stage " << s;
    // The two houses are alternatives as built: entry 1 is showing and entry 0 is switched off.
    EXPECT_TRUE(d.Houses[1]->activeSelf());
    EXPECT_FALSE(d.Houses[0]->activeSelf());
    // The phones: [1] and [3] in the partners' hands, [2] in the dealer's.
    EXPECT_TRUE(d.phone[1]->transform().position() != bc::Vec3(0, 0, 0));
    // Three parents up from a held object is the character itself, with two levels of its body in
    // between. Inserting or removing a level there breaks these lines even if the object still
    // sits in the right hand.
    EXPECT_EQ(d.phone[2]->parent()->parent()->parent(), d.Dealer);
    EXPECT_EQ(d.phone[1]->parent()->parent()->parent(), d.man1[0]);
    EXPECT_EQ(d.phone[3]->parent()->parent()->parent(), d.man1[1]);
    // Entries 1 and 2 of the cups belong to pairs 0 and 1, so the cup number is the pair number
    // plus one.
    EXPECT_EQ(d.cups[1]->parent()->parent()->parent(), d.woman1[0]);
    EXPECT_EQ(d.cups[2]->parent()->parent()->parent(), d.woman1[1]);
    EXPECT_EQ(d.MobileinHand->parent()->parent()->parent(), d.woman1[0]);
    EXPECT_EQ(d.MobileinHand1->parent()->parent()->parent(), d.woman1[1]);
}

}  // namespace
}  // namespace content_test
