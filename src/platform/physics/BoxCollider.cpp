/*
 * Poses a box for physics and reports its size changes.
 */
#include "platform/physics/BoxCollider.h"

namespace bc {

void BoxCollider::setSize(const Vec3& size) {
    size_ = size;
    changed();
}

ColliderShape BoxCollider::shapeFor(const Vec3& worldCenter, const Quat& rotation, const Vec3& scale) const {
    // A mirroring scale must not give negative half sizes: 2 * -3 gives 3.
    return ColliderShape::box(worldCenter, rotation, glm::abs(size_ * scale) * 0.5f);
}

}  // namespace bc
