#pragma once
#include "platform/Component.h"
#include "platform/physics/ForceMode.h"
#include "platform/Math.h"

namespace bc {

// A rigid body: physics moves its object every fixed step by `velocity` and
// turns it by `angularVelocity`, blocked by solid colliders that the
// object's own solid colliders (on it or its children) run into; a blocked
// direction loses its speed. Forces and torques added between steps are
// applied at the next step. A kinematic body is moved by scripts only.
// With gravity the body falls to the ground plane y = 0 and rests there.
// Rotational inertia is taken as the mass about every axis.
class Rigidbody : public Behaviour {
public:
    BC_COMPONENT(Rigidbody, Behaviour)
    unsigned hooks() const override { return 0; }
    void inspect(FieldList& in) override;

    Vec3 velocity{0, 0, 0};         // m/s, world space
    Vec3 angularVelocity{0, 0, 0};  // rad/s, world space
    float mass = 1.0f;
    float drag = 0.0f;              // per second: speed falls by drag * dt of itself each step
    float angularDrag = 0.05f;
    bool isKinematic = false;
    bool useGravity = false;

    void addForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void addTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);

private:
    friend class Physics;
    void awake() override;
    void onDestroy() override;
    void onEnable() override;
    void onDisable() override;
    void step(float dt);

    Vec3 pendingForce_{0, 0, 0};    // applied over the step
    Vec3 pendingImpulse_{0, 0, 0};  // applied at once
    Vec3 pendingTorque_{0, 0, 0};
    Vec3 pendingAngularImpulse_{0, 0, 0};
};

}  // namespace bc
