/*
 * Sets the pose flags across two animators of the current player avatar, then opens the card
 * panel; GM is already checked by the base class before react runs.
 */
#include "world/FoundCard.h"

#include "characters/AvatarParts.h"
#include "director/GameManager.h"
#include "platform/GameObject.h"

void FoundCard::react() {
    bc::GameObject* player = GM->playerAvatar();
    joystickOff();
    setBools(driverAnimator(player), {{"idle", true}});
    setBools(womanAnimator(player), {{"push", false}});
    setBools(driverAnimator(player), {{"walk", false}, {"run", false}});
    setBools(womanAnimator(player), {{"pass", false}, {"witdraw", false}, {"sad", false}});
    GM->findCard->setActive(true);
    removeSelf();
}
