#include "driver/CanonicalEuler.h"

#include <cmath>

namespace bc {

namespace {

constexpr double kSnap = 1e-4;  // degrees

double degrees(double radians) { return radians * 180.0 / 3.14159265358979323846; }

// Into [0, 360).
double wrapYaw(double yaw) {
    if (yaw < 0) yaw += 360;
    if (yaw >= 360 - kSnap || yaw < kSnap) yaw = 0;
    return yaw;
}

// Into (-180, 180].
double wrapRoll(double roll) {
    if (roll <= -180 + kSnap || roll >= 180 - kSnap) return 180;
    if (std::abs(roll) < kSnap) return 0;
    return roll;
}

}  // namespace

Vec3 canonicalEuler(const Quat& rotation) {
    glm::dquat q(rotation.w, rotation.x, rotation.y, rotation.z);
    q = glm::normalize(q);
    const glm::dmat3 m = glm::mat3_cast(q);
    // m[column][row]; with R = Ry Rx Rz:
    //   row 1 = (cp sr, cp cr, -sp), column 2 = (sy cp, -sp, cy cp).
    auto r = [&m](int row, int column) { return m[column][row]; };
    const double cosPitch = std::hypot(r(1, 0), r(1, 1));
    const double pitch = degrees(std::atan2(-r(1, 2), cosPitch));
    double yaw, roll;
    if (cosPitch > 1e-5) {
        yaw = degrees(std::atan2(r(0, 2), r(2, 2)));
        roll = degrees(std::atan2(r(1, 0), r(1, 1)));
    } else {
        // Straight up or down: yaw and roll turn about the same axis.
        yaw = degrees(std::atan2(-r(2, 0), r(0, 0)));
        roll = 0;
    }
    return Vec3(static_cast<float>(pitch), static_cast<float>(wrapYaw(yaw)), static_cast<float>(wrapRoll(roll)));
}

}  // namespace bc
