#pragma once
// Vector and rotation types of the engine: glm, with the few helpers the
// scripts use (Euler angles in degrees, as the scene editor writes them).
#define GLM_FORCE_SILENT_WARNINGS
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

namespace bc {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;

inline constexpr float kPi = 3.14159265358979f;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

inline Quat quatFromEuler(const Vec3& degrees) { return Quat(glm::radians(degrees)); }
inline Vec3 eulerFromQuat(const Quat& q) {
    Vec3 e = glm::degrees(glm::eulerAngles(q));
    for (int i = 0; i < 3; ++i) {
        if (e[i] < 0) e[i] += 360.0f;
        if (e[i] >= 360.0f) e[i] -= 360.0f;
    }
    return e;
}
inline float distance(const Vec3& a, const Vec3& b) { return glm::length(a - b); }

}  // namespace bc
