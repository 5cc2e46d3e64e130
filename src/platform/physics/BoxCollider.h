#pragma once
#include "platform/physics/Collider.h"

namespace bc {

// An oriented box: `size` in local units around the collider's centre.
class BoxCollider : public Collider {
public:
    BC_COMPONENT(BoxCollider, Collider)
    Vec3 size() const { return size_; }
    void setSize(const Vec3& size);

protected:
    ColliderShape shapeFor(const Vec3& worldCenter, const Quat& rotation, const Vec3& scale) const override;

private:
    Vec3 size_{1, 1, 1};
};

}  // namespace bc
