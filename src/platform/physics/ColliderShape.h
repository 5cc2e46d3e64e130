#pragma once
#include "platform/Bounds.h"
#include "platform/Math.h"

namespace bc {

// A collider's shape posed in world space. Spheres and capsules are one
// form: the points within `radius` of the segment a..b (a == b for a
// sphere); boxes are oriented boxes.
struct ColliderShape {
    enum class Kind { Box, Round };
    Kind kind = Kind::Round;
    Vec3 center{0, 0, 0};       // box centre
    Quat rotation{1, 0, 0, 0};  // box orientation
    Vec3 halfExtents{0, 0, 0};  // box half size
    Vec3 a{0, 0, 0}, b{0, 0, 0};  // round: the core segment
    float radius = 0;           // round: distance from the segment

    static ColliderShape box(const Vec3& center, const Quat& rotation, const Vec3& halfExtents);
    static ColliderShape round(const Vec3& a, const Vec3& b, float radius);

    Bounds bounds() const;
    ColliderShape translated(const Vec3& delta) const;
    // The same shape grown by `amount` on every side (negative shrinks).
    ColliderShape inflated(float amount) const;
};

// True when the two shapes share any point.
bool shapesOverlap(const ColliderShape& s, const ColliderShape& t);

// Distance along the unit direction to where the ray enters the shape, when
// that lies within maxDistance. A ray starting inside hits at distance 0.
bool rayHitsShape(const ColliderShape& shape, const Vec3& origin, const Vec3& direction, float maxDistance,
                  float* distance, Vec3* normal);

}  // namespace bc
