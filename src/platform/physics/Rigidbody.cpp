/*
 * Turns the forces and torques scripts add into motion, one fixed step at a time. addForce and
 * addTorque only add to pending sums; step() takes and clears them, updates the velocities, asks
 * Physics::moveBlocked to move the object, then turns it. The component hooks tell Physics when
 * the body exists and when it is enabled.
 */
#include "platform/physics/Rigidbody.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/physics/Physics.h"

namespace bc {

namespace {
constexpr float kGravity = 9.81f;
}

void Rigidbody::inspect(FieldList& in) {
    in.field("mass", mass);
    in.field("drag", drag);
    in.field("angularDrag", angularDrag);
    in.field("isKinematic", isKinematic);
    in.field("useGravity", useGravity);
}

void Rigidbody::addForce(const Vec3& force, ForceMode mode) {
    float m = mass > 0 ? mass : 1.0f;
    switch (mode) {
        case ForceMode::Force: pendingForce_ += force; break;
        // Scaled by mass because step() divides by it again: acceleration 3 on mass 2 is stored as
        // 6 and comes out as 3.
        case ForceMode::Acceleration: pendingForce_ += force * m; break;
        case ForceMode::Impulse: pendingImpulse_ += force; break;
        case ForceMode::VelocityChange: pendingImpulse_ += force * m; break;
    }
}

void Rigidbody::addTorque(const Vec3& torque, ForceMode mode) {
    float m = mass > 0 ? mass : 1.0f;
    switch (mode) {
        case ForceMode::Force: pendingTorque_ += torque; break;
        case ForceMode::Acceleration: pendingTorque_ += torque * m; break;
        case ForceMode::Impulse: pendingAngularImpulse_ += torque; break;
        case ForceMode::VelocityChange: pendingAngularImpulse_ += torque * m; break;
    }
}

// The mover mark lasts from awake to destruction while the body entry follows enabling, so a
// disabled body still marks its object as a mover.
void Rigidbody::awake() { engine().physics().addMover(gameObject(), Physics::kBody); }
void Rigidbody::onDestroy() { engine().physics().removeMover(gameObject(), Physics::kBody); }
void Rigidbody::onEnable() { engine().physics().addBody(*this); }
void Rigidbody::onDisable() { engine().physics().removeBody(*this); }

void Rigidbody::step(float dt) {
    Vec3 force = pendingForce_, impulse = pendingImpulse_, torque = pendingTorque_, spin = pendingAngularImpulse_;
    // Cleared before the kinematic check, so forces added while kinematic are dropped, not saved
    // up for later.
    pendingForce_ = pendingImpulse_ = pendingTorque_ = pendingAngularImpulse_ = Vec3(0);
    if (isKinematic) return;
    float m = mass > 0 ? mass : 1.0f;
    velocity += (impulse + force * dt) / m;
    if (useGravity) velocity.y -= kGravity * dt;
    // The clamp keeps strong drag from reversing the motion: drag 60 at dt 0.02 would give a
    // factor of -0.2.
    velocity *= std::max(0.0f, 1.0f - drag * dt);
    angularVelocity += (spin + torque * dt) / m;
    angularVelocity *= std::max(0.0f, 1.0f - angularDrag * dt);

    Vec3 delta = velocity * dt;
    Transform& t = transform();
    if (useGravity) {
        float y = t.position().y;
        if (y + delta.y < 0) {
            // Shortens the fall to end on the ground: from y = 0.3 a move of -0.5 becomes -0.3. A
            // body already below gets 0 and is not lifted.
            delta.y = std::min(0.0f, -y);
            velocity.y = 0;
        }
    }
    if (glm::dot(delta, delta) > 0) {
        Vec3 moved = engine().physics().moveBlocked(gameObject(), delta);
        // A blocked direction loses its speed.
        for (int i = 0; i < 3; ++i)
            if (std::abs(moved[i] - delta[i]) > 1e-6f) velocity[i] = 0;
    }
    float w = glm::length(angularVelocity);
    // The threshold avoids dividing by a zero length; multiplying on the left turns about world
    // axes.
    if (w > 1e-6f) t.setRotation(glm::angleAxis(w * dt, angularVelocity / w) * t.rotation());
}

}  // namespace bc
