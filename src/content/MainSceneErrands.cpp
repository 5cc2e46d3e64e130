#include "content/MainSceneErrands.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "characters/AvatarParts.h"
#include "content/MainSceneBuilder.h"
#include "content/StageTable.h"
#include "director/GameManager.h"
#include "director/ScriptRegistry.h"
#include "platform/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/Engine.h"
#include "world/BuyItems.h"
#include "world/EnableDisableObjects.h"
#include "world/FoundCard.h"
#include "world/Grabber.h"
#include "world/HandObjects.h"
#include "world/OnTriggerotherObject.h"
#include "world/Opendoor.h"
#include "world/PickObject.h"
#include "world/PushCart.h"
#include "world/picCard.h"
#include "world/sitOnLift.h"
#include "world/withdrawCashe.h"

namespace bc::content {

namespace {

// The partner's handling clip: he drives a nail into the wall (stage 14).
constexpr const char* kPartnerClip = "Hammer";
// The sensor a door opens with: as wide as the door and a little more,
// reaching 3 m out on either side (the avatar at the spot before the door
// opens it, so those who follow can come through), a person high.
constexpr float kDoorMargin = 0.5f;
constexpr float kDoorReach = 6.0f;
constexpr float kDoorSensorHeight = 2.5f;

// The enabled state is set before the caller fills in any field; the returned reference is what
// lets it do so.
template <class T>
T& add(GameObject& on, bool enabled) {
    T& script = on.addComponent<T>();
    script.setEnabled(enabled);
    return script;
}

template <class T>
ScriptRegistry::Factory plain() {
    return [](GameObject& on, bool enabled, GameManager&) -> Component& { return add<T>(on, enabled); };
}

// A trigger script that tells the director.
template <class T>
ScriptRegistry::Factory trigger() {
    return [](GameObject& on, bool enabled, GameManager& d) -> Component& {
        T& script = add<T>(on, enabled);
        script.GM = &d;
        return script;
    };
}

// ---- finding what the tables built ----

GameObject& needErrandObject(GameObject* o, const std::string& what) {
    if (!o) throw SceneBuildError("errands: missing " + what);
    return *o;
}

template <class T>
T& partOf(GameObject& o, const char* part, const std::string& what) {
    T* found = o.getComponent<T>();
    if (!found) throw SceneBuildError(std::string("errands: missing ") + part + " on " + what);
    return *found;
}

std::string stageName(int stage) { return "stage " + std::to_string(stage); }

// Goal k of the stage's list, which must carry the tag.
GameObject& spotOf(const MainSceneBuilder& b, int stage, int k, const std::string& tag) {
    const std::string what = stageName(stage) + " goal " + std::to_string(k);
    GameObject& spot = needErrandObject(b.resolve(goal(k), stage), what);
    if (!spot.compareTag(tag))
        throw SceneBuildError("errands: " + what + " (" + spot.name() + ") is tagged \"" + spot.tag() + "\", not \"" +
                              tag + "\"");
    return spot;
}

GameObject& namedIn(const MainSceneBuilder& b, int stage, const std::string& name) {
    return needErrandObject(b.resolve(named(name), stage), "'" + name + "' (" + stageName(stage) + ")");
}

// The same prop of each pair ("... of pair 0", "... of pair 1"; the partners' "... of partner 0").
std::vector<GameObject*> ofBothPairs(const MainSceneBuilder& b, const std::string& name, const char* whose = "pair") {
    // The index in the result is the pair number. With whose = "partner", "box in the arms"
    // becomes "box in the arms of partner 0" and "... of partner 1". Both go into a switch
    // together because each prop hangs on its own avatar's hand, so the one under a hidden avatar
    // is not seen.
    std::vector<GameObject*> both;
    for (int p = 0; p < 2; ++p)
        both.push_back(&namedIn(b, -1, name + " of " + whose + " " + std::to_string(p)));
    return both;
}

// Replaces both lists and both flags of a switch that must already be on the spot; an empty list
// clears what was there.
void setSwitch(GameObject& spot, const std::string& what, std::vector<GameObject*> on, std::vector<GameObject*> off,
               bool isIk, bool isSuccess) {
    auto& change = partOf<EnableDisableObjects>(spot, "EnableDisableObjects", what);
    change.EnableObjects = std::move(on);
    change.DisableObjects = std::move(off);
    change.IsIk = isIk;
    change.IsSuccess = isSuccess;
}

// ---- the wiring ----

void wirePlayerPickUps(const MainSceneBuilder& b, GameManager& d) {
    for (int p = 0; p < 2; ++p) {
        const std::string what = "GameManager.woman1[" + std::to_string(p) + "]";
        GameObject& avatar = needErrandObject(p < static_cast<int>(d.woman1.size()) ? d.woman1[p] : nullptr, what);
        auto& pick = partOf<PickObject>(avatar, "PickObject", what);
        pick.Anim = ownAnimator(d.woman1[0]);
        pick.Anim1 = ownAnimator(d.woman1[1]);
        pick.Pick_Button = &namedIn(b, -1, "Pick_Button of pair " + std::to_string(p));
        if (!pick.Anim || !pick.Anim1) throw SceneBuildError("errands: a player avatar has no animator");
    }
}

// Stage 5: the partner lifts the bedroom and kitchen boxes (no carrying pose).
void wireStage5(const MainSceneBuilder& b, GameManager& d) {
    GameObject& spot = spotOf(b, 5, 4, "Pickobject");
    // Entries 1 and 2 are used below, so the list needs at least three; Box[0] is left alone.
    if (d.Box.size() < 3) throw SceneBuildError("errands: missing GameManager.Box[2]");
    setSwitch(spot, "the partner's spot of stage 5", ofBothPairs(b, "box in the arms", "partner"), {d.Box[1], d.Box[2]},
              false, false);
}

// Stage 10: the trolley into the hands, then the goods into the trolley.
void wireStage10(const MainSceneBuilder& b) {
    setSwitch(spotOf(b, 10, 9, "Pickobject"), "the trolley spot of stage 10", ofBothPairs(b, "trolley in the hands"),
              {&namedIn(b, 10, "the parked trolley")}, true, false);
    // The goods are children of the trolley in the hands, so they can be seen only once goal 9's
    // switch has shown that trolley. Goal 10 therefore relies on goal 9 coming first.
    setSwitch(spotOf(b, 10, 10, "Pickobject"), "the shelf spot of stage 10", ofBothPairs(b, "goods in the trolley"),
              {&namedIn(b, 10, "the groceries on the shelf")}, true, false);
}

// Stage 14: the photo from the box to the nail, whose switch shows the last
// goal; the last empty box carried away ends the stage.
void wireStage14(const MainSceneBuilder& b) {
    GameObject& photo = spotOf(b, 14, 5, "Pick");
    needErrandObject(photo.child(0), "the stand point (child 0) of stage 14's photo spot");
    auto& hands = partOf<HandObjects>(photo, "HandObjects", "stage 14's photo spot");
    hands.FallObject = &namedIn(b, 14, "the photo leaning on a box");
    hands.HandObject = &namedIn(b, -1, "photo in the hands of pair 0");
    hands.HandObject1 = &namedIn(b, -1, "photo in the hands of pair 1");
    hands.TableObject = &namedIn(b, 14, "the photo on the nail");
    hands.IsSuccess = false;
    GameObject& lastBox = spotOf(b, 14, 6, "Pickobject");
    setSwitch(photo, "stage 14's photo spot", {&lastBox}, {}, false, false);
    setSwitch(lastBox, "stage 14's last box", ofBothPairs(b, "empty box in the hands"),
              {&namedIn(b, 14, "the empty box on the hall floor")}, true, true);
}

// A door opens with its own animator, as the avatar comes within reach.
void wireDoor(Opendoor& door) {
    GameObject& o = door.gameObject();
    // A door that already has an animator keeps it. The sensor below has no such check, so wiring
    // a door twice would give it two.
    if (!o.getComponent<Animator>()) o.addComponent<Animator>();
    const Vec3 scale = o.transform().lossyScale();
    auto& sensor = o.addComponent<BoxCollider>();
    // A collider's size is in local units and is multiplied by the object's scale, so each wanted
    // world size is divided by it first. For a door scaled (1, 2, 0.1) this gives (1.5, 1.25, 30),
    // which is 1.5 by 2.5 by 3 m in the world. No scale component may be zero.
    sensor.setSize({(scale.x + kDoorMargin) / scale.x, kDoorSensorHeight / scale.y, kDoorReach / scale.z});
    sensor.setTrigger(true);
}

}  // namespace

void registerErrandScripts(ScriptRegistry& registry) {
    registry.add("PickObject", trigger<PickObject>());
    registry.add("OnTriggerotherObject", [](GameObject& on, bool enabled, GameManager& d) -> Component& {
        auto& partner = add<OnTriggerotherObject>(on, enabled);
        partner.GM = &d;
        partner.PickAnimation = kPartnerClip;
        return partner;
    });
    registry.add("HandObjects", plain<HandObjects>());
    registry.add("Grabber", plain<Grabber>());
    registry.add("Opendoor", plain<Opendoor>());
    registry.add("sitOnLift", trigger<sitOnLift>());
    registry.add("picCard", trigger<picCard>());
    registry.add("FoundCard", trigger<FoundCard>());
    registry.add("withdrawCashe", trigger<withdrawCashe>());
    registry.add("PushCart", trigger<PushCart>());
    registry.add("BuyItems", trigger<BuyItems>());
}

void wireErrands(const MainSceneBuilder& builder, GameManager& director) {
    wirePlayerPickUps(builder, director);
    wireStage5(builder, director);
    wireStage10(builder);
    wireStage14(builder);
    // Doors are found by type, not by stage or name, so a new door needs no entry here, and a
    // scene without any passes without an error.
    for (Opendoor* door : director.engine().findObjectsOfType<Opendoor>(true)) wireDoor(*door);
}

}  // namespace bc::content
