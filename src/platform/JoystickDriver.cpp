/*
 * Feeds the on-screen stick to a character motor once per fixed step, and sends one zero move on
 * disable because the motor would otherwise keep its last order. Both paths get the motor through
 * ownMotor().
 */
#include "platform/JoystickDriver.h"

#include "platform/Animator.h"
#include "platform/CharacterMotor.h"
#include "platform/CharacterUserInput.h"
#include "platform/Engine.h"

namespace bc {

void JoystickDriver::awake() {
    if (!animator) animator = gameObject().getComponent<Animator>();
}

CharacterMotor* JoystickDriver::ownMotor() {
    // Forgets a destroyed motor; the fallback lookup is not stored, so it runs again each call.
    if (motor && motor->isDestroyed()) motor = nullptr;
    return motor ? motor : gameObject().getComponent<CharacterMotor>();
}

void JoystickDriver::fixedUpdate() {
    if (CharacterMotor* m = ownMotor())
        m->move(CharacterUserInput::moveFromStick(engine().input().stick(), cameraTransform), false, false,
                CharacterUserInput::run(engine()));
}

void JoystickDriver::onDisable() {
    CharacterMotor* m = ownMotor();
    if (m && !m->isPendingDestroy()) m->move(Vec3(0), false, false);
}

}  // namespace bc
