/*
 * Stops the stick, schedules its own removal and advances the checkpoint list.
 */
#include "world/PushCart.h"

#include "director/GameManager.h"
#include "world/CheckpointList.h"

void PushCart::react() {
    joystickOff();
    removeSelf();
    advanceCheckpointList(*GM);
}
