/*
 * Gives physics a sphere as a round shape whose two points coincide, and reports radius changes
 * through changed().
 */
#include "platform/physics/SphereCollider.h"

namespace bc {

void SphereCollider::setRadius(float radius) {
    radius_ = radius;
    changed();
}

ColliderShape SphereCollider::shapeFor(const Vec3& worldCenter, const Quat&, const Vec3& scale) const {
    // Mirrored scales must not make the radius negative: 0.5 at scale (-2, 1, 1) gives 1.
    Vec3 s = glm::abs(scale);
    return ColliderShape::round(worldCenter, worldCenter, radius_ * std::max({s.x, s.y, s.z}));
}

}  // namespace bc
