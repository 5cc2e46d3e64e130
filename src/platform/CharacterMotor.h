#pragma once
#include <cstddef>

#include "platform/Component.h"
#include "platform/Math.h"

namespace bc {

class Animator;

// The third-person character motor. A driver (the user input, the joystick
// driver, the AI driver or a script) calls move() with the way to go; the
// motor keeps that input and, every fixed step, walks the object along it
// on the ground plane (its height is kept), turning it towards the way.
// Solid colliders that the object's own solid colliders run into stop it
// or make it slide along them; it never passes through. Each move() also
// writes the locomotion blend to the animator: "Forward" (0 idle, 0.5
// walk, 1 run) and "Turn" (radians towards the way, left negative).
class CharacterMotor : public Behaviour {
public:
    BC_COMPONENT(CharacterMotor, Behaviour)
    unsigned hooks() const override { return 0; }
    void inspect(FieldList& in) override;

    float moveSpeed = 2.0f;         // m/s walking at full input
    float runMultiplier = 2.0f;     // running is this much faster
    float crouchMultiplier = 0.5f;  // crouching is this much slower
    float turnSpeed = 540.0f;       // degrees per second
    // The animator the blend goes to; the object's own when left empty.
    Animator* animator = nullptr;

    // `move` is a world-space direction whose length (at most 1; longer is
    // cut to 1) is the share of full speed, so a navigation agent's desired
    // velocity can be passed as it is. The vertical part is ignored. Jumping
    // is not simulated.
    void move(const Vec3& move, bool crouch, bool jump, bool run = false);

    Vec3 input() const { return input_; }
    // True while the last move was not zero (the motor is being driven).
    bool isDriven() const;
    float forwardAmount() const { return forward_; }
    float turnAmount() const { return turn_; }
    // The motion of the last fixed step.
    Vec3 velocity() const { return velocity_; }

private:
    friend class Physics;
    void awake() override;
    void onDestroy() override;
    void onEnable() override;
    void onDisable() override;
    void step(float dt);
    void writeAnimator();
    Animator* ownAnimator();

    Vec3 input_{0, 0, 0};
    float speedFactor_ = 1.0f;
    float forward_ = 0, turn_ = 0;
    Vec3 velocity_{0, 0, 0};
    Animator* found_ = nullptr;
    std::size_t lookedUpAt_ = ~std::size_t(0);
};

}  // namespace bc
