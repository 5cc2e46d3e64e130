/*
 * Puts the dealer at his ride place before the button appears, and advances the checkpoint list
 * after removing the trigger.
 */
#include "world/sitOnLift.h"

#include "characters/AvatarParts.h"
#include "director/GameManager.h"
#include "platform/GameObject.h"
#include "director/CheckpointList.h"

void sitOnLift::react() {
    GM->inDialogue = true;
    placeAt(*GM->Dealer, *GM->stageChild(3));
    GM->sitInLiftbtn->setActive(true);
    joystickOff();
    removeSelf();
    advanceCheckpointList(*GM);
}
