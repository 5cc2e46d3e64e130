/*
 * Stops the stick, queues its own removal, then advances the list.
 */
#include "world/PushCart.h"

#include "director/GameManager.h"
#include "director/CheckpointList.h"

void PushCart::react() {
    joystickOff();
    removeSelf();
    advanceCheckpointList(*GM);
}
