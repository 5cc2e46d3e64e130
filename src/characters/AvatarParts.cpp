/*
 * Looks up an avatar's animator by several routes and applies small changes to it; setBools and
 * stopLocomotion accept null, so a lookup's result can be passed on unchecked.
 */
#include "characters/AvatarParts.h"

#include "director/ScriptLinks.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/JoystickDriver.h"

bc::Animator* ownAnimator(const bc::GameObject* avatar) { return animatorOn(avatar); }

bc::Animator* womanAnimator(const bc::GameObject* avatar) { return animatorHeldBy(avatar, "Woman"); }

bc::Animator* followerAnimator(const bc::GameObject* avatar) { return animatorHeldBy(avatar, "FollowPlayer"); }

bc::Animator* driverAnimator(const bc::GameObject* avatar) {
    if (!avatar) return nullptr;
    // The driver's animator wins; with no driver, or one whose animator is unset, the avatar's own
    // is used.
    if (auto* driver = avatar->getComponent<bc::JoystickDriver>(); driver && driver->animator) return driver->animator;
    return animatorOn(avatar);
}

void setBools(bc::Animator* animator, std::initializer_list<std::pair<const char*, bool>> values) {
    if (!animator) return;
    // A name listed twice ends with its later value.
    for (const auto& [name, value] : values) animator->setBool(name, value);
}

void stopLocomotion(bc::Animator* animator) {
    if (!animator) return;
    animator->setFloat("Forward", 0);
    animator->setFloat("Turn", 0);
}

void placeAt(bc::GameObject& object, const bc::GameObject& place) { object.transform().copyPose(place.transform()); }
