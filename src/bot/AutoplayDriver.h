#pragma once
// Drives a car along a route through its controller's stick (throttle
// forwards and back, steering left and right): it heads for the next
// corner, slows for sharp turns and for the end, reverses to a corner that
// lies close behind it, turns in the street (backing up with the wheels
// turned away) when a corner lies inside the circle it turns on, far round
// behind it, or when a wall holds it, and brakes to a stop at the end.
#include <vector>

#include "platform/Math.h"

namespace bc {

class Transform;

class AutoplayDriver {
public:
    // A new way. With `keepBackingUp` (the car is stuck and the way is
    // planned again) a backing up already begun goes on, and the time the
    // car has been held counts on: a way planned again every second would
    // otherwise cut short every backing away from a wall, a post or a kerb.
    void setRoute(std::vector<Vec3> points, bool keepBackingUp = false);
    void clear() { points_.clear(); next_ = 0; reversing_ = 0; held_ = 0; }

    // The stick for this frame: y the throttle, x the steering. `speed` is
    // the car's speed along its heading (m/s, negative backwards).
    Vec2 steer(const Transform& car, float speed);

    bool hasRoute() const { return !points_.empty(); }
    bool arrived() const { return !points_.empty() && next_ >= points_.size(); }
    const std::vector<Vec3>& route() const { return points_; }

    static constexpr float kCornerReach = 3.0f;
    static constexpr float kEndReach = 1.5f;
    static constexpr float kCruise = 12.0f;  // m/s on a straight

private:
    std::vector<Vec3> points_;
    std::size_t next_ = 0;
    int reversing_ = 0;  // frames of backing up left
    int held_ = 0;       // frames of throttle forwards without moving
};

}  // namespace bc
