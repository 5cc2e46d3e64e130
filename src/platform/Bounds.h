#pragma once
#include <algorithm>

#include "platform/Math.h"

namespace bc {

// An axis-aligned box in world space: what a collider covers, for the broad
// phase and for scripts that ask how big something is.
struct Bounds {
    Vec3 min{0, 0, 0};
    Vec3 max{0, 0, 0};

    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }
    Vec3 extents() const { return (max - min) * 0.5f; }
    bool contains(const Vec3& p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
    }
    bool intersects(const Bounds& o) const {
        return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y && min.z <= o.max.z &&
               max.z >= o.min.z;
    }
    Bounds expanded(float amount) const { return {min - Vec3(amount), max + Vec3(amount)}; }
    Bounds translated(const Vec3& d) const { return {min + d, max + d}; }
    void encapsulate(const Bounds& o) {
        min = glm::min(min, o.min);
        max = glm::max(max, o.max);
    }
};

}  // namespace bc
