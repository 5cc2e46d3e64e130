#pragma once
// The parts of an avatar that the trigger reactions and the finish objects
// reach, each by the component the game names: the animator held by the
// avatar's Woman (`Woman.anim`), by its FollowPlayer ("the follower
// animator"), by its joystick driver, or its own. Every avatar has one
// animator, so these normally agree; a part that was destroyed falls back
// to the avatar's own animator.
#include <initializer_list>
#include <string>
#include <utility>

namespace bc {
class Animator;
class GameObject;
class Transform;
}  // namespace bc

bc::Animator* ownAnimator(const bc::GameObject* avatar);
bc::Animator* womanAnimator(const bc::GameObject* avatar);
bc::Animator* followerAnimator(const bc::GameObject* avatar);
bc::Animator* driverAnimator(const bc::GameObject* avatar);

// Sets boolean parameters in the given order; nothing without an animator.
void setBools(bc::Animator* animator, std::initializer_list<std::pair<const char*, bool>> values);
// Sets the locomotion floats "Forward" and "Turn" to 0 (stands still).
void stopLocomotion(bc::Animator* animator);

// Enables or disables a component of type T on the object, when it has one.
template <class T, class Object>
void setPartEnabled(Object* object, bool enabled) {
    if (!object) return;
    if (T* part = object->template getComponent<T>()) part->setEnabled(enabled);
}

// Puts the object at the other's world position and rotation.
void placeAt(bc::GameObject& object, const bc::GameObject& place);
