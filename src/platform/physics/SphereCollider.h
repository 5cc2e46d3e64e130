#pragma once
#include "platform/physics/Collider.h"

namespace bc {

// A sphere; its radius scales with the largest axis of the world scale.
class SphereCollider : public Collider {
public:
    BC_COMPONENT(SphereCollider, Collider)
    float radius() const { return radius_; }
    void setRadius(float radius);

protected:
    ColliderShape shapeFor(const Vec3& worldCenter, const Quat& rotation, const Vec3& scale) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace bc
