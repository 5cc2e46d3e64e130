#pragma once
#include <algorithm>
#include <cmath>

#include "platform/Math.h"

namespace bc {

// The heading of a rotation: degrees about +Y from +Z towards +X, read off
// the forward axis (Euler angles flip past ±90° and cannot be used).
inline float headingDegrees(const Quat& rotation) {
    Vec3 f = rotation * Vec3(0, 0, 1);
    return glm::degrees(std::atan2(f.x, f.z));
}

// An upright rotation turned from `rotation` towards the ground direction
// `dir` by at most `maxDegrees`, the shorter way round.
inline Quat headingTowards(const Quat& rotation, const Vec3& dir, float maxDegrees) {
    float current = headingDegrees(rotation);
    float wanted = glm::degrees(std::atan2(dir.x, dir.z));
    float turn = std::clamp(std::remainder(wanted - current, 360.0f), -maxDegrees, maxDegrees);
    return glm::angleAxis(glm::radians(current + turn), Vec3(0, 1, 0));
}

}  // namespace bc
