/*
 * Places the avatar on the spot, takes the stick away and removes the trigger.
 */
#include "world/withdrawCashe.h"

#include "characters/AvatarParts.h"
#include "director/GameManager.h"
#include "platform/GameObject.h"

void withdrawCashe::react() {
    placeAt(*GM->playerAvatar(), gameObject());
    joystickOff();
    removeSelf();
}
