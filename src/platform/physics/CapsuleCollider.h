#pragma once
#include "platform/physics/Collider.h"

namespace bc {

// An upright capsule along the object's local Y axis: total `height` from
// the bottom to the top cap, `radius` of the caps (the height never gets
// below two radii). The characters' body collider.
class CapsuleCollider : public Collider {
public:
    BC_COMPONENT(CapsuleCollider, Collider)
    float radius() const { return radius_; }
    void setRadius(float radius);
    float height() const { return height_; }
    void setHeight(float height);

protected:
    ColliderShape shapeFor(const Vec3& worldCenter, const Quat& rotation, const Vec3& scale) const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
};

}  // namespace bc
