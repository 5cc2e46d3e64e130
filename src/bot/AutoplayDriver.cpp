#include "bot/AutoplayDriver.h"
#include "bot/FlatDistance.h"

#include <algorithm>
#include <cmath>

#include "platform/Transform.h"

namespace bc {

namespace {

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
constexpr float kBehind = 100.0f;         // degrees: a point this far round is behind the car
constexpr float kBackUpTo = 15.0f;        // metres: a point behind and this close is reversed to
constexpr float kReverseSpeed = 3.0f;     // m/s backwards
// The tightest circle the car turns on (the controller's 60 degrees a second
// at its full-steer speed of 5 m/s), with some room.
constexpr float kTurnRadius = 5.5f;
constexpr int kOpenUpFrames = 60;         // backing up to get a point out of the turning circle
constexpr float kHeldSpeed = 0.2f;        // m/s: slower than this with the throttle open, something holds the car
constexpr int kHeldFrames = 45;
constexpr float kTurnInStreet = 95.0f;    // degrees: a point further round than this is turned to by backing up

float wrap(float degrees) {
    while (degrees > 180) degrees -= 360;
    while (degrees < -180) degrees += 360;
    return degrees;
}

// Whether the point lies inside the circle the car would turn on towards it.
bool insideTurn(const Transform& car, Vec3 point, float angle) {
    const Vec3 f = car.forward();
    const Vec3 side = Vec3(f.z, 0, -f.x) * (angle > 0 ? 1.0f : -1.0f);  // right, or left
    const Vec3 centre = car.position() + glm::normalize(side) * kTurnRadius;
    return flatDistance(centre, point) < kTurnRadius * 0.95f;
}

}  // namespace

void AutoplayDriver::setRoute(std::vector<Vec3> points, bool keepBackingUp) {
    points_ = std::move(points);
    next_ = 0;
    if (keepBackingUp) return;
    reversing_ = 0;
    held_ = 0;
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
    if (std::abs(angle) > kBehind && distance < kBackUpTo) {
        // Close behind: back up to it. Reversing turns the car the other way
        // round from driving, so the wheels go against the rear's bearing.
        const float rear = wrap(angle - 180);
        return {-std::clamp(rear / kFullLock, -1.0f, 1.0f), std::clamp((-kReverseSpeed - speed) * 0.5f, -1.0f, 1.0f)};
    }
    // Too tight to turn onto going forward, or far behind: a turn in the
    // street, backing up until the point is ahead enough.
    if (reversing_ == 0 && ((insideTurn(car, target, angle) && std::abs(angle) > 20) || std::abs(angle) > kTurnInStreet))
        reversing_ = kOpenUpFrames;
    if (reversing_ > 0) {
        // Backing up with the wheels turned away swings the nose round to
        // the point, as a driver turns in a tight street.
        --reversing_;
        return {angle > 0 ? -1.0f : 1.0f, std::clamp((-kReverseSpeed - speed) * 0.5f, -1.0f, 1.0f)};
    }
    float toEnd = distance;
    for (std::size_t i = next_ + 1; i < points_.size(); ++i) toEnd += flatDistance(points_[i - 1], points_[i]);
    float wanted = std::min(kCruise, std::sqrt(2 * kBraking * std::max(0.0f, toEnd - kEndReach * 0.5f)) + 1.0f);
    if (std::abs(angle) > 45) wanted = std::min(wanted, kTurnSpeed);
    const float steering = std::clamp(angle / kFullLock, -1.0f, 1.0f);
    const float throttle = std::clamp((wanted - speed) * 0.5f, -1.0f, 1.0f);
    // Held by a wall or a kerb: back away from it.
    held_ = throttle > 0 && std::abs(speed) < kHeldSpeed ? held_ + 1 : 0;
    if (held_ > kHeldFrames) {
        held_ = 0;
        reversing_ = kOpenUpFrames;
    }
    return {steering, throttle};
}

}  // namespace bc
