/*
 * Poses a capsule for physics as a core segment and a radius.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>

namespace bc {

void CapsuleCollider::setRadius(float radius) {
    radius_ = radius;
    changed();
}

void CapsuleCollider::setHeight(float height) {
    height_ = height;
    changed();
}

ColliderShape CapsuleCollider::shapeFor(const Vec3& worldCenter, const Quat& rotation, const Vec3& scale) const {
    Vec3 s = glm::abs(scale);
    float r = radius_ * std::max(s.x, s.z);
    // The caps are taken off the height: height 2 and radius 0.5 leave 0.5 either way, and a
    // height under two radii leaves 0, a sphere.
    float half = std::max(0.0f, height_ * s.y * 0.5f - r);
    Vec3 axis = rotation * Vec3(0, half, 0);
    return ColliderShape::round(worldCenter - axis, worldCenter + axis, r);
}

}  // namespace bc
