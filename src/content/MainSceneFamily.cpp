// The family of both avatar pairs, the dealer, the child and the two spare
// avatars. Every adult has one collider, its body capsule, so a goal is
// entered once; every family avatar starts hidden (the director shows the
// played ones).
//
// Numbered children of an avatar: 0 the body, 1 the skeleton root (the hand
// props hang on its hand bone), 2 the look-at point of the orbit camera,
// 3 the side point, 4 the follow point, and on the player avatars 5 to 7
// the pair's own closing timelines.
//
// The character user input is off on every avatar: on this engine it reads
// the stick by itself, so an enabled one would move an avatar beside the
// one the joystick driver moves. The joystick driver is what the scripts
// switch.
#include "content/MainSceneBuilder.h"
#include "content/Places.h"
#include "director/GameManager.h"
#include "platform/Animator.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/CharacterAiDriver.h"
#include "platform/CharacterMotor.h"
#include "platform/CharacterUserInput.h"
#include "platform/Engine.h"
#include "platform/JoystickDriver.h"
#include "platform/NavAgent.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace bc::content {

namespace {

const char* const kPlayerNames[] = {"rp_lunara_animated_003_idling", "ManANew"};
const char* const kPartnerNames[] = {"HusbandPair0", "WifePair1"};

// How far behind its leader a follow point lies. A follower stands once it
// is within 2 m of its leader (the agent's 1 m stopping distance + 1) and
// its agent stops 1 m short of the point, so the point must lie less than
// 1 m behind: from 1.5 m the follower would come to rest 2.5 m away and
// walk on the spot for good.
constexpr float kFollowBehind = 0.8f;

// The hand bone under the skeleton root (child 1).
GameObject& handOf(GameObject& avatar) { return *avatar.child(1)->child(0); }

template <class T>
void setEnabledOn(GameObject& o, bool on) {
    if (T* c = o.getComponent<T>()) c->setEnabled(on);
}

}  // namespace

GameObject& MainSceneBuilder::buildAvatar(const std::string& name, Paint paint, bool active) {
    GameObject& a = object(name, nullptr, active);
    GameObject& body = object(name + " body", &a);
    addLook(body, {Shape::Capsule, {0.6f, 0.9f, 0.6f}, paint}, false);
    GameObject& skeleton = object(name + " skeleton", &a);
    GameObject& hand = object(name + " right hand", &skeleton);
    hand.transform().setLocalPosition({0.3f, 1.0f, 0.25f});
    object(name + " look-at point", &a).transform().setLocalPosition({0, 1.6f, 0});
    object(name + " side point", &a).transform().setLocalPosition({0.8f, 0, 0});
    object(name + " follow point", &a).transform().setLocalPosition({0, 0, -kFollowBehind});

    auto& capsule = a.addComponent<CapsuleCollider>();
    capsule.setRadius(0.3f);
    capsule.setHeight(1.8f);
    capsule.setCenter({0, 0.9f, 0});
    a.addComponent<Rigidbody>().isKinematic = true;
    a.addComponent<Animator>().setAvatar(Avatar{"skeleton of " + name});
    a.addComponent<CharacterMotor>();
    auto& agent = a.addComponent<NavAgent>();
    agent.stoppingDistance = 1.0f;
    agent.setEnabled(false);
    auto& input = a.addComponent<CharacterUserInput>();
    input.cameraTransform = &d_->mainCamera->transform();
    input.setEnabled(false);
    auto& stick = a.addComponent<JoystickDriver>();
    stick.cameraTransform = &d_->mainCamera->transform();
    return a;
}

void MainSceneBuilder::buildFamily() {
    buildDealer();
    for (int p = 0; p < 2; ++p) {
        buildPlayerAvatar(p);
        buildPartner(p);
    }
    for (int p = 0; p < 2; ++p) d_->CutSceneActor.push_back(d_->woman1[p]->getComponent<Animator>()->avatar());
    buildChild();
    d_->woman = &buildAvatar("SpareWoman", Paint::Wife, false);
    d_->man = &buildAvatar("SpareMan", Paint::Husband, false);
}

// Each avatar's director field is set before its scripts are attached, as
// the scripts take their scene values from the director.

// The steered spouse of pair p: the wife in pair 0, the husband in pair 1.
void MainSceneBuilder::buildPlayerAvatar(int p) {
    const std::string pair = std::to_string(p);
    GameObject& a = buildAvatar(kPlayerNames[p], p == 0 ? Paint::Wife : Paint::Husband, false);
    a.setTag("Player");
    auto& ai = a.addComponent<CharacterAiDriver>();
    ai.target = &d_->Dealer->findChild("DealerFollowPoint")->transform();
    ai.setEnabled(false);
    addPairTimeline(a, 5, "waits");
    addPairTimeline(a, 6, "playerSit");
    addPairTimeline(a, 7, "waitTosit");

    GameObject& hand = handOf(a);
    auto handProp = [&](const std::string& name, Look look) -> GameObject& {
        GameObject& o = object(name, &hand, false);
        addLook(o, look, false);
        nameObject(-1, name, o);
        return o;
    };
    handProp("cup in the hand of pair " + pair, {Shape::Cylinder, {0.08f, 0.05f, 0.08f}, Paint::Furniture});
    handProp("mobile in the hand of pair " + pair, {Shape::Box, {0.07f, 0.14f, 0.01f}, Paint::Dealer});
    handProp("photo in the hands of pair " + pair, {Shape::Box, {0.4f, 0.3f, 0.03f}, Paint::Wood});
    handProp("empty box in the hands of pair " + pair, {Shape::Box, {0.5f, 0.4f, 0.4f}, Paint::Luggage});
    GameObject& trolley = object("trolley in the hands of pair " + pair, &hand, false);
    trolley.transform().setLocalPosition({-0.3f, -1.0f, 0.6f});
    nameObject(-1, trolley.name(), trolley);
    GameObject& goods = object("goods in the trolley of pair " + pair, &trolley, false);
    addLook(goods, {Shape::Box, {0.5f, 0.3f, 0.7f}, Paint::Plant}, false);
    nameObject(-1, goods.name(), goods);
    addLook(trolley, {Shape::Box, {0.6f, 0.9f, 0.9f}, Paint::Prop}, true);

    d_->woman1.push_back(&a);
    attachScripts(a, {"Woman", "PickObject"});
    attachScripts(a, {"FollowPlayer"}, false);
}

// Pair p's own copy of a closing timeline: shown by the stage's timeline 1
// under both player avatars, it plays only under the shown one and calls
// that avatar's own timed sequence at once.
void MainSceneBuilder::addPairTimeline(GameObject& avatar, int child, const char* operation) {
    while (avatar.childCount() < child) object(avatar.name() + " spare child", &avatar);
    GameObject& t = object(avatar.name() + " " + operation + " timeline", &avatar, false);
    const int pair = avatar.name() == kPlayerNames[0] ? 0 : 1;
    addTimeline(t, {1.0, {{0.0, callOn("Woman", entry(&GameManager::woman1, pair), operation)}}, {}}, -1,
                t.name());
    nameObject(-1, std::string(operation) + " timeline of pair " + std::to_string(pair), t);
}

// The other spouse of pair p, who follows, sits and phones.
void MainSceneBuilder::buildPartner(int p) {
    const std::string pair = std::to_string(p);
    GameObject& a = buildAvatar(kPartnerNames[p], p == 0 ? Paint::Husband : Paint::Wife, false);
    a.setTag("woman");
    setEnabledOn<JoystickDriver>(a, false);
    GameObject& hand = handOf(a);
    GameObject& handset = object("handset of partner " + pair, &hand, false);
    addLook(handset, {Shape::Box, {0.07f, 0.14f, 0.01f}, Paint::Dealer}, false);
    nameObject(-1, handset.name(), handset);
    GameObject& carried = object("box in the arms of partner " + pair, &hand, false);
    addLook(carried, {Shape::Box, {0.5f, 0.4f, 0.4f}, Paint::Luggage}, false);
    nameObject(-1, carried.name(), carried);
    d_->man1.push_back(&a);
    attachScripts(a, {"OnTriggerotherObject", "foundedPerson"});
    attachScripts(a, {"Woman", "FollowPlayer", "walkingPlayer", "PersonSit"}, false);
}

// He waits behind his own desk upstairs in C until a stage places him: a
// stage that places nobody (stage 1) must not find him in A's garden.
void MainSceneBuilder::buildDealer() {
    GameObject& a = buildAvatar("Dealer", Paint::Dealer, true);
    place(a, places::cUpstairsDesk());
    setEnabledOn<JoystickDriver>(a, false);
    GameObject& handset = object("dealer's handset", &handOf(a), false);
    addLook(handset, {Shape::Box, {0.07f, 0.14f, 0.01f}, Paint::Dealer}, false);
    nameObject(-1, handset.name(), handset);
    object("DealerFollowPoint", &a).transform().setLocalPosition({0, 0, -kFollowBehind});
    d_->Dealer = &a;
    attachScripts(a, {"Woman", "Dealer"}, false);
}

// The child of stage 0: smaller, steered with the stick; the feet carry
// the sensors the ball reacts to, each on its own kinematic body.
void MainSceneBuilder::buildChild() {
    GameObject& c = object("Child", nullptr, false);
    addLook(object("Child body", &c), {Shape::Capsule, {0.4f, 0.6f, 0.4f}, Paint::Child}, false);
    GameObject& skeleton = object("Child skeleton", &c);
    for (float side : {-0.12f, 0.12f}) {
        GameObject& foot = object(side < 0 ? "Child left foot" : "Child right foot", &skeleton);
        foot.transform().setLocalPosition({side, 0.1f, 0.1f});
        foot.setTag("PlayerFoot");
        auto& sensor = foot.addComponent<SphereCollider>();
        sensor.setRadius(0.12f);
        sensor.setTrigger(true);
        foot.addComponent<Rigidbody>().isKinematic = true;
    }
    object("Child look-at point", &c).transform().setLocalPosition({0, 1.0f, 0});
    auto& capsule = c.addComponent<CapsuleCollider>();
    capsule.setRadius(0.2f);
    capsule.setHeight(1.2f);
    capsule.setCenter({0, 0.6f, 0});
    c.addComponent<Animator>();
    c.addComponent<CharacterMotor>().moveSpeed = 2.5f;
    auto& input = c.addComponent<CharacterUserInput>();
    input.cameraTransform = &d_->mainCamera->transform();
    input.setEnabled(false);
    c.addComponent<JoystickDriver>().cameraTransform = &d_->mainCamera->transform();
    d_->child = &c;
    attachScripts(c, {"ChildPlayer"});
}

}  // namespace bc::content
