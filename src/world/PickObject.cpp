/*
 * Lets the avatar use tagged spots in two steps: a contact remembers the spot in Other_Object and
 * shows a button, and the button's operation starts a sequence that acts on that spot. The "Pick"
 * lift differs from the others: it keeps its volume, can be cancelled by walking out, and ends by
 * giving the stick back itself. The other two sequences take the HUD and controls away and finish
 * through finishPickUp, which destroys the spot and advances the checkpoint list.
 */
#include "world/PickObject.h"

#include "characters/AvatarParts.h"
#include "director/GameManager.h"
#include "director/ScriptLinks.h"
#include "platform/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/Engine.h"
#include "platform/MinimapMarker.h"
#include "settings/SettingsKeys.h"
#include "world/EnableDisableObjects.h"
#include "world/HandObjects.h"
#include "world/PickSpots.h"

namespace {

// Both parameters are set together, so a pose begun with pick true must be ended by a second call
// with false and 0.
void setPick(bc::Animator* animator, bool pick, float take) {
    if (!animator) return;
    animator->setBool("Pick", pick);
    animator->setFloat("Take", take);
}

}  // namespace

void PickObject::inspect(bc::FieldList& in) {
    in.ref("GM", GM);
    in.ref("Anim", Anim);
    in.ref("Anim1", Anim1);
    in.ref("Pick_Button", Pick_Button);
    in.ref("Other_Object", Other_Object);
}

const bc::OperationTable& PickObject::operations() const {
    static const auto table = bc::makeOperations<PickObject>({
        {"Pick", &PickObject::Pick},
        {"PickObjects", &PickObject::PickObjects},
        {"PickAnimationObject", &PickObject::PickAnimationObject},
        {"Pick_Delay", &PickObject::Pick_Delay},
        {"PickObject_Delay", &PickObject::PickObject_Delay},
        {"PickAnimationObject_Delay", &PickObject::PickAnimationObject_Delay},
    });
    return table;
}

bool PickObject::playsPair0() const {
    const bc::SettingsStore& store = engine().settings();
    return store.getInt(keys::car1) == 1 && store.getInt(keys::car2) == 0;
}

bc::Animator* PickObject::pairAnimator() const { return playsPair0() ? Anim : Anim1; }

void PickObject::onTriggerEnter(bc::Collider& other) {
    if (!enabled() || !GM) return;
    bc::GameObject& spot = other.gameObject();
    if (spot.compareTag("Pick")) {
        Other_Object = &spot;
        show(Pick_Button, true);
        show(GM->joystick, false);
        setBools(pairAnimator(), {{"walk", false}, {"run", false}});
    } else if (spot.compareTag("Pickobject")) {
        offer(spot, other);
        show(pickButton(*GM), true);
    } else if (spot.compareTag("PickAnimation")) {
        offer(spot, other);
        show(pickAnimationButton(*GM), true);
    } else if (spot.compareTag("Chat")) {
        offer(spot, other);
        show(GM->discubtn, true);
        placeAt(gameObject(), spot);
    }
}

// The common start of the "Pickobject", "PickAnimation" and "Chat" spots:
// the spot's volume goes, so it cannot offer itself twice.
void PickObject::offer(bc::GameObject& spot, bc::Collider& volume) {
    Other_Object = &spot;
    // Only the collider goes; the spot object has to last, because the sequence still reads its
    // components and position.
    engine().destroy(&volume);
    GM->familyScripts.setEnabled(GM->partner(), FamilyScript::FollowPlayer, false);
    show(GM->joystick, false);
}

// Only "Pick" needs an exit, since the other spots lose their volume on entry.
void PickObject::onTriggerExit(bc::Collider& other) {
    if (!enabled() || !other.gameObject().compareTag("Pick")) return;
    Other_Object = nullptr;
    show(Pick_Button, false);
}

void PickObject::Pick() {
    if (!isLiveSpot(Other_Object)) return;
    startSequence(Pick_Delay());
}

void PickObject::PickObjects() { startSequence(PickObject_Delay()); }

void PickObject::PickAnimationObject() { startSequence(PickAnimationObject_Delay()); }

bc::Sequence PickObject::Pick_Delay() {
    bc::GameObject* spot = Other_Object;
    if (!spot) co_return;
    // The pair and animator are chosen once, before the first wait, so a settings change during
    // the lift cannot switch the hand item or leave the pose set on the first animator.
    const bool pair0 = playsPair0();
    bc::Animator* animator = pairAnimator();
    // The spot's first child marks where the avatar stands; it is hidden once used.
    if (bc::GameObject* stand = spot->child(0)) {
        placeAt(gameObject(), *stand);
        stand->setActive(false);
    }
    if (auto* marker = spot->getComponent<bc::MinimapMarker>()) marker->setIsActive(false);
    show(Pick_Button, false);
    // Without its tag the spot no longer matches on entry or exit, so it is not offered again.
    spot->setTag("Untagged");
    setPick(animator, true, 1);
    co_await bc::wait(1);

    // HandObjects is optional: without it the animation and waits still run, but no item is shown.
    // The item reaches the hands after 1 second and its place after 4, and the stick returns after
    // 6.
    auto* hands = spot->getComponent<HandObjects>();
    if (hands) {
        show(hands->FallObject, false);
        show(pair0 ? hands->HandObject : hands->HandObject1, true);
    }
    co_await bc::wait(3);

    if (hands) {
        // Both hand items are hidden, whichever pair was playing.
        show(hands->HandObject, false);
        show(hands->HandObject1, false);
        show(hands->TableObject, true);
    }
    setPick(animator, false, 0);
    if (auto* change = spot->getComponent<EnableDisableObjects>()) change->Execute();
    co_await bc::wait(2);

    if (hands && hands->IsSuccess) GM->Success = true;
    // The stick stays off when Success is set, whether by this lift or earlier.
    show(GM->joystick, !GM->Success);
}

bc::Sequence PickObject::PickObject_Delay() {
    // A missing or dying spot becomes null, which skips the spot's own effects but still lets
    // finishPickUp restore the controls.
    bc::GameObject* spot = isLiveSpot(Other_Object) ? Other_Object : nullptr;
    show(pickButton(*GM), false);
    GM->GUIOF();
    GM->ControllsOff();
    if (auto* change = spot ? spot->getComponent<EnableDisableObjects>() : nullptr) {
        change->Execute();
        bc::Animator* own = ownAnimator(&gameObject());
        if (own) {
            // Layer weight and flag follow IsIk together, so a spot with IsIk false also ends a
            // carrying pose left by an earlier one.
            own->setLayerWeight(1, change->IsIk ? 1.0f : 0.0f);
            own->setBool("WalkWith", change->IsIk);
        }
    }
    co_await bc::wait(1);

    // Fetched anew because Execute has run and a second has passed since the first lookup.
    auto* change = spot ? spot->getComponent<EnableDisableObjects>() : nullptr;
    if (change && change->IsSuccess) GM->Success = true;
    finishPickUp(*GM, spot);
}

bc::Sequence PickObject::PickAnimationObject_Delay() {
    bc::GameObject* spot = isLiveSpot(Other_Object) ? Other_Object : nullptr;
    bc::Animator* own = ownAnimator(&gameObject());
    hidePickAnimationButtons(*GM);
    GM->GUIOF();
    GM->ControllsOff();
    if (spot) placeAt(gameObject(), *spot);
    // This pose goes to the avatar's own animator, not the one chosen by settings, with Take at
    // 0.63 where the lift uses 1.
    setPick(own, true, 0.63f);
    co_await bc::wait(3);

    setPick(own, false, 0);
    finishPickUp(*GM, spot);
}
