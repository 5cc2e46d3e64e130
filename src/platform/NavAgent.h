#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

namespace bc {

// A navigation agent: walks its object in a straight line on the ground
// plane (x, z; its height is kept) towards the destination, in the fixed
// step, speeding up by `acceleration` to `speed`, and stops once it is
// within `stoppingDistance`. Solid colliders are not avoided.
//
// When a character motor on the same object is being driven (its last
// move was not zero), the motor moves the object and the agent only plans:
// remainingDistance and desiredVelocity still follow the object, so a
// driver can feed desiredVelocity to the motor.
class NavAgent : public Behaviour {
public:
    BC_COMPONENT(NavAgent, Behaviour)
    unsigned hooks() const override { return 0; }
    void inspect(FieldList& in) override;

    float speed = 3.5f;             // m/s
    float angularSpeed = 120.0f;    // degrees per second of turning towards the way
    float acceleration = 8.0f;      // m/s²
    float stoppingDistance = 0.0f;  // m
    bool isStopped = false;         // keeps the destination but does not move
    bool updatePosition = true;     // the agent moves the object's position
    bool updateRotation = true;     // the agent turns the object towards its way

    // Sets the place to walk to; false (and nothing changes) while the
    // agent is disabled or its object inactive.
    bool setDestination(const Vec3& target);
    Vec3 destination() const { return destination_; }
    bool hasPath() const { return hasPath_; }
    void resetPath();
    // Ground distance left to the destination (0 without a path).
    float remainingDistance() const;
    // Where the agent wants to go at what speed: towards the destination at
    // `speed`, zero within the stopping distance, stopped or disabled.
    Vec3 desiredVelocity() const;
    // The motion of the last fixed step.
    Vec3 velocity() const { return velocity_; }
    // Puts the agent (and its object) at `position` at once.
    bool warp(const Vec3& position);

private:
    friend class Physics;
    void awake() override;
    void onDestroy() override;
    void onEnable() override;
    void onDisable() override;
    void step(float dt);
    Vec3 toDestination() const;
    bool motorTakesOver() const;

    Vec3 destination_{0, 0, 0};
    bool hasPath_ = false;
    float currentSpeed_ = 0;
    Vec3 velocity_{0, 0, 0};
};

}  // namespace bc
