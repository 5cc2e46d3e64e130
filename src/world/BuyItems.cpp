/*
 * Runs after the base class has matched the tag: stick and poses are settled first, and the
 * checkpoint list advances last, once removal is queued.
 */
#include "world/BuyItems.h"

#include "characters/AvatarParts.h"
#include "director/GameManager.h"
#include "platform/GameObject.h"
#include "director/CheckpointList.h"

void BuyItems::react() {
    bc::GameObject* player = GM->playerAvatar();
    joystickOff();
    setBools(driverAnimator(player), {{"Idel", true}, {"walk", false}, {"run", false}});
    setBools(womanAnimator(player), {{"pass", false}, {"witdraw", false}, {"push", false}, {"take", false}});
    removeSelf();
    advanceCheckpointList(*GM);
}
