/*
 * Follows a list of corners with an index that only moves forward until a new route is set or the
 * route is cleared. steer() passes the corners reached, then turns the direction to the next one
 * and the distance left into a stick position.
 */
#include "bot/AutoplayWalker.h"
#include "bot/FlatDistance.h"

#include <algorithm>

#include "platform/CharacterUserInput.h"
#include "platform/Transform.h"

namespace bc {

namespace {

// Near the end the thumb eases off, so the character stops on the point.
constexpr float kEaseDistance = 0.8f;
// Keeps the character moving over the last stretch: 0.4 m before the end gives half speed, and
// below 0.16 m this floor holds until the end is reached.
constexpr float kSlowest = 0.2f;

}  // namespace

Vec2 stickFor(Vec3 way, const Transform* camera) {
    // The stick's two axes as the character sees them move.
    const Vec3 forward = CharacterUserInput::moveFromStick({0, 1}, camera);
    const Vec3 right = CharacterUserInput::moveFromStick({1, 0}, camera);
    Vec2 stick{glm::dot(way, right), glm::dot(way, forward)};
    if (glm::length(stick) > 1) stick = glm::normalize(stick);
    return stick;
}

void AutoplayWalker::setRoute(std::vector<Vec3> points) {
    points_ = std::move(points);
    next_ = 0;
}

Vec2 AutoplayWalker::steer(Vec3 position, const Transform* camera) {
    // A loop, since close corners can be passed in one frame.
    while (next_ < points_.size()) {
        const bool last = next_ + 1 == points_.size();
        if (flatDistance(position, points_[next_]) > (last ? kEndReach : kCornerReach)) break;
        ++next_;
    }
    if (next_ >= points_.size()) return {0, 0};
    Vec3 way = points_[next_] - position;
    // The corner is out of reach here, so the flat way has a length and can be normalized.
    way.y = 0;
    // Measured along the whole route, so corners on the way do not slow the character.
    const float left = remaining(position);
    const float share = std::clamp(left / kEaseDistance, kSlowest, 1.0f);
    return stickFor(glm::normalize(way) * share, camera);
}

float AutoplayWalker::remaining(Vec3 position) const {
    if (next_ >= points_.size()) return 0;
    float sum = flatDistance(position, points_[next_]);
    for (std::size_t i = next_ + 1; i < points_.size(); ++i) sum += flatDistance(points_[i - 1], points_[i]);
    return sum;
}

}  // namespace bc
