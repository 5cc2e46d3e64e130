/*
 * Turns contact with a tagged spot into a halt and a button, and a button operation into a timed
 * sequence. OtherObject links the two: the contact stores the spot there and the sequence reads it
 * later, while a phone call needs no such memory and leaves it alone. Both sequences take the HUD
 * and controls away, act across their waits, and end in finishPickUp, which gives them back and
 * moves the stage on.
 */
#include "world/OnTriggerotherObject.h"

#include "characters/AvatarParts.h"
#include "director/GameManager.h"
#include "director/ScriptLinks.h"
#include "platform/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/Engine.h"
#include "director/CheckpointList.h"
#include "world/EnableDisableObjects.h"
#include "world/PickSpots.h"

void OnTriggerotherObject::inspect(bc::FieldList& in) {
    in.ref("GM", GM);
    in.ref("OtherObject", OtherObject);
    in.field("PickAnimation", PickAnimation);
}

const bc::OperationTable& OnTriggerotherObject::operations() const {
    static const auto table = bc::makeOperations<OnTriggerotherObject>({
        {"PickObject", &OnTriggerotherObject::PickObject},
        {"PickAnimationObject", &OnTriggerotherObject::PickAnimationObject},
        {"PickObject_Delay", &OnTriggerotherObject::PickObject_Delay},
        {"PickAnimationObject_Delay", &OnTriggerotherObject::PickAnimationObject_Delay},
    });
    return table;
}

void OnTriggerotherObject::onTriggerEnter(bc::Collider& other) {
    if (!enabled() || !GM) return;
    bc::GameObject& spot = other.gameObject();
    if (spot.compareTag("PhoneCall")) {
        consumeGoal(spot);
        advanceCheckpointList(*GM);
        stopPartner();
        show(GM->Callbtn, true);
    } else if (spot.compareTag("Pickobject")) {
        OtherObject = &spot;
        stopPartner();
        show(pickButton(*GM), true);
    } else if (spot.compareTag("PickAnimation")) {
        OtherObject = &spot;
        stopPartner();
        show(pickAnimationButton(*GM), true);
    } else if (spot.compareTag("Chat")) {
        OtherObject = &spot;
        stopPartner();
        show(GM->discubtn, true);
        placeAt(gameObject(), spot);
    }
}

void OnTriggerotherObject::stopPartner() {
    GM->familyScripts.setEnabled(&gameObject(), FamilyScript::FollowPlayer, false);
    show(GM->joystick, false);
    setBools(followerAnimator(&gameObject()), {{"walk", false}, {"run", false}});
}

void OnTriggerotherObject::PickObject() { startSequence(PickObject_Delay()); }

void OnTriggerotherObject::PickAnimationObject() { startSequence(PickAnimationObject_Delay()); }

bc::Sequence OnTriggerotherObject::PickObject_Delay() {
    // Copied to a local because another contact may overwrite OtherObject during the waits.
    // Without a live spot the sequence still runs to its end, so the HUD and controls return.
    bc::GameObject* spot = isLiveSpot(OtherObject) ? OtherObject : nullptr;
    show(pickButton(*GM), false);
    GM->GUIOF();
    GM->ControllsOff();
    auto* change = spot ? spot->getComponent<EnableDisableObjects>() : nullptr;
    if (bc::Animator* own = ownAnimator(&gameObject()); change && own) {
        // The two layers swap full weight: IsIk true gives layer 1 a weight of 1 and layer 0 a
        // weight of 0, and false gives the reverse.
        own->setLayerWeight(1, change->IsIk ? 1.0f : 0.0f);
        own->setLayerWeight(0, change->IsIk ? 0.0f : 1.0f);
    }
    co_await bc::wait(1);

    // Looked up again after each wait instead of kept, since the component may have been removed
    // while the sequence was suspended.
    change = spot ? spot->getComponent<EnableDisableObjects>() : nullptr;
    if (change) change->Execute();
    co_await bc::wait(1);

    change = spot ? spot->getComponent<EnableDisableObjects>() : nullptr;
    // Read before finishPickUp, which destroys the spot carrying this flag.
    if (change && change->IsSuccess) GM->Success = true;
    finishPickUp(*GM, spot);
}

bc::Sequence OnTriggerotherObject::PickAnimationObject_Delay() {
    bc::GameObject* spot = isLiveSpot(OtherObject) ? OtherObject : nullptr;
    hidePickAnimationButtons(*GM);
    GM->GUIOF();
    GM->ControllsOff();
    // Placed before the clip starts, so it plays at the spot and not where the contact happened.
    if (spot) placeAt(gameObject(), *spot);
    if (bc::Animator* follower = followerAnimator(&gameObject())) follower->play(PickAnimation);
    co_await bc::wait(3);

    finishPickUp(*GM, spot);
}
