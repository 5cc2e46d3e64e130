#pragma once
#include <array>

#include "platform/Math.h"

namespace bc::desktop {

// The six planes of a view-projection's clip volume (GL's -1..1 depth); a
// point p is inside where dot(plane.xyz, p) + plane.w >= 0 for all six.
// Spheres wholly outside one plane are not drawn.
class Frustum {
public:
    explicit Frustum(const glm::mat4& m) {
        const glm::vec4 row0(m[0][0], m[1][0], m[2][0], m[3][0]), row1(m[0][1], m[1][1], m[2][1], m[3][1]);
        const glm::vec4 row2(m[0][2], m[1][2], m[2][2], m[3][2]), row3(m[0][3], m[1][3], m[2][3], m[3][3]);
        planes_ = {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
        for (glm::vec4& p : planes_) p /= glm::length(Vec3(p));
    }

    bool sees(Vec3 centre, float radius) const {
        for (const glm::vec4& p : planes_)
            if (glm::dot(Vec3(p), centre) + p.w < -radius) return false;
        return true;
    }

private:
    std::array<glm::vec4, 6> planes_;
};

}  // namespace bc::desktop
