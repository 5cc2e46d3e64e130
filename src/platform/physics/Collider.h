#pragma once
#include <cstdint>

#include "platform/Bounds.h"
#include "platform/physics/ColliderShape.h"
#include "platform/Component.h"

namespace bc {

class Rigidbody;

// The base of the box, sphere and capsule colliders. A collider takes part
// in physics while it is enabled on an object active in the hierarchy:
// a trigger collider reports overlaps (onTriggerEnter / onTriggerExit to
// the Behaviours of both objects), a solid one blocks character motors and
// rigid bodies and reports onCollisionEnter when a moving body or motor
// touches it. Sizes are in the object's local space (scaled by its world
// scale); set them with the setters so physics re-tests the collider.
class Collider : public Behaviour {
public:
    BC_COMPONENT(Collider, Behaviour)
    unsigned hooks() const override { return 0; }

    Vec3 center() const { return center_; }
    void setCenter(const Vec3& center);
    bool isTrigger() const { return isTrigger_; }
    // A trigger reports overlaps and blocks nothing; a solid one blocks.
    void setTrigger(bool trigger);

    // World-space box around the collider in its object's current pose.
    Bounds bounds() const { return worldShape().bounds(); }
    ColliderShape worldShape() const;
    // The rigid body this collider moves with (own object or a parent).
    Rigidbody* attachedRigidbody() const;

protected:
    // The shape in world space for the given pose of the object.
    virtual ColliderShape shapeFor(const Vec3& worldCenter, const Quat& rotation, const Vec3& scale) const = 0;
    // Geometry changed: physics re-tests this collider at its next step.
    void changed();

private:
    friend class Physics;
    void onEnable() override;
    void onDisable() override;

    Vec3 center_{0, 0, 0};
    bool isTrigger_ = false;
    int slot_ = -1;             // physics' entry, or -1
    std::uint64_t serial_ = 0;  // stable order of events, 0 until first seen
};

}  // namespace bc
