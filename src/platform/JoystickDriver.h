#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

namespace bc {

class Animator;
class CharacterMotor;
class Transform;

// The avatar's joystick driver: while enabled it reads the on-screen stick
// every fixed step and drives its object's character motor like the user
// input does (camera-relative, with the shared run flag). It is the part
// the scripts switch off, so disabling or destroying it stops the motor.
// `animator` is the avatar's animator, which the scripts reach through the
// driver; the driver itself sets no parameters.
class JoystickDriver : public Behaviour {
public:
    BC_COMPONENT(JoystickDriver, Behaviour)
    unsigned hooks() const override { return kFixedUpdate; }

    Transform* cameraTransform = nullptr;  // the main camera
    CharacterMotor* motor = nullptr;       // the object's own when left empty
    Animator* animator = nullptr;          // the object's own when left empty

    void fixedUpdate() override;

private:
    void awake() override;
    void onDisable() override;
    CharacterMotor* ownMotor();
};

}  // namespace bc
