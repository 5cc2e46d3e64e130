#pragma once
// Walks a character along a route with the on-screen stick, the way a
// player's thumb does: the stick points where the character should go, as
// seen from the camera the stick is read against, fully out on the way and
// less near the end, and back to the middle once the last point is reached.
#include <vector>

#include "platform/Math.h"

namespace bc {

class Transform;

// The stick position that makes a camera-relative stick (CharacterUserInput::
// moveFromStick) move along `way` (world, flat; its length, at most 1, is the
// share of full speed).
Vec2 stickFor(Vec3 way, const Transform* camera);

class AutoplayWalker {
public:
    // The corners to walk through; the last one is where to stop.
    void setRoute(std::vector<Vec3> points);
    void clear() { points_.clear(); next_ = 0; }

    // The stick for this frame from where the character stands.
    Vec2 steer(Vec3 position, const Transform* camera);

    bool hasRoute() const { return !points_.empty(); }
    bool arrived() const { return !points_.empty() && next_ >= points_.size(); }
    // What is left to walk, in metres.
    float remaining(Vec3 position) const;
    const std::vector<Vec3>& route() const { return points_; }

    // Within this distance a corner counts as passed, and the last point as reached.
    static constexpr float kCornerReach = 0.2f;
    static constexpr float kEndReach = 0.12f;

private:
    std::vector<Vec3> points_;
    std::size_t next_ = 0;
};

}  // namespace bc
