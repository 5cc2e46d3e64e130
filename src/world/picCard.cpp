/*
 * Swaps stick control for stage child 1, which must exist, then removes the spot.
 */
#include "world/picCard.h"

#include "director/GameManager.h"
#include "platform/GameObject.h"

void picCard::react() {
    joystickOff();
    GM->stageChild(1)->setActive(true);
    removeSelf();
}
