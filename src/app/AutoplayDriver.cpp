#include "app/AutoplayDriver.h"

#include <algorithm>
#include <cmath>

#include "platform/Transform.h"

namespace bc {

namespace {

float flatDistance(Vec3 a, Vec3 b) { return glm::length(Vec2(a.x - b.x, a.z - b.z)); }

// The signed angle (degrees, right positive) from the car's heading to the point.
float bearing(const Transform& car, Vec3 point) {
    const Vec3 f = car.forward();
    const Vec3 to = point - car.position();
    const float heading = std::atan2(f.x, f.z);
    const float wanted = std::atan2(to.x, to.z);
    float d = glm::degrees(wanted - heading);
    while (d > 180) d -= 360;
    while (d < -180) d += 360;
    return d;
}

constexpr float kFullLock = 25.0f;        // degrees off the way for full steering
constexpr float kBraking = 4.0f;          // m/s² planned for stopping at the end
constexpr float kTurnSpeed = 4.0f;        // m/s through a sharp turn
constexpr float kBehind = 110.0f;         // degrees: a point this far round is behind
constexpr float kTooClose = 8.0f;         // metres: behind and this close, back up first
constexpr int kReverseFrames = 90;

}  // namespace

void AutoplayDriver::setRoute(std::vector<Vec3> points) {
    points_ = std::move(points);
    next_ = 0;
    reversing_ = 0;
}

Vec2 AutoplayDriver::steer(const Transform& car, float speed) {
    const Vec3 at = car.position();
    while (next_ < points_.size()) {
        const bool last = next_ + 1 == points_.size();
        if (flatDistance(at, points_[next_]) > (last ? kEndReach : kCornerReach)) break;
        ++next_;
    }
    if (next_ >= points_.size()) return {0, speed > 0.3f ? -1.0f : speed < -0.3f ? 1.0f : 0.0f};
    const Vec3 target = points_[next_];
    const float angle = bearing(car, target);
    const float distance = flatDistance(at, target);
    if (reversing_ == 0 && std::abs(angle) > kBehind && distance < kTooClose) reversing_ = kReverseFrames;
    if (reversing_ > 0) {
        --reversing_;
        if (std::abs(angle) < 45) reversing_ = 0;
        // Backing up with the wheels turned away swings the nose round to the point.
        return {angle > 0 ? -1.0f : 1.0f, speed > 0.5f ? -1.0f : -0.6f};
    }
    float toEnd = distance;
    for (std::size_t i = next_ + 1; i < points_.size(); ++i) toEnd += flatDistance(points_[i - 1], points_[i]);
    float wanted = std::min(kCruise, std::sqrt(2 * kBraking * std::max(0.0f, toEnd - kEndReach * 0.5f)) + 1.0f);
    if (std::abs(angle) > 45) wanted = std::min(wanted, kTurnSpeed);
    const float steering = std::clamp(angle / kFullLock, -1.0f, 1.0f);
    const float throttle = std::clamp((wanted - speed) * 0.5f, -1.0f, 1.0f);
    return {steering, throttle};
}

}  // namespace bc
