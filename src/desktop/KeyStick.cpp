#include "desktop/KeyStick.h"

#include <algorithm>
#include <cmath>

#include "desktop/DesktopInput.h"

namespace bc::desktop {
namespace {

// The wanted stick brought within what the keys give on average: the
// octagon whose corners are the eight key directions.
Vec2 withinKeys(Vec2 wanted) {
    const float length = glm::length(wanted);
    if (length < 1e-6f) return {0, 0};
    constexpr float kEighth = kPi / 4;
    const float angle = std::fmod(std::atan2(wanted.y, wanted.x) + 2 * kPi, kEighth) - kEighth / 2;
    const float reach = std::cos(kEighth / 2) / std::cos(angle);
    return length > reach ? wanted * (reach / length) : wanted;
}

constexpr float kSteeringWeight = 100;
// The most the throttle taps carry over: a missed tap is made up soon, not
// in a burst that would take the keys from the steering.
constexpr float kMostOwedThrottle = 0.5f;

}  // namespace

Vec2 KeyStick::stickOf(Vec2 keys) {
    const float length = glm::length(keys);
    return length > 1 ? keys / length : keys;
}

void KeyStick::want(Vec2 axis) {
    wanted_ = axis;
    if (glm::length(axis) < 1e-6f) owed_ = {0, 0};
}

Vec2 KeyStick::drivingKeys(float steer, Vec2 wanted, float& owedThrottle, float seconds) {
    owedThrottle += std::clamp(wanted.y, -1.0f, 1.0f);
    Vec2 best{0, 0};
    float bestCost = 1e9f;
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y) {
            const Vec2 pushed = stickOf({static_cast<float>(x), static_cast<float>(y)});
            const float steered = DesktopInput::easeSteer(steer, pushed.x, seconds) - wanted.x;
            const float throttle = owedThrottle - pushed.y;
            // The steering counts more: what it gains comes over frames to
            // come, while a throttle tap missed now is made up in the next.
            const float cost = kSteeringWeight * steered * steered + throttle * throttle;
            if (cost < bestCost - 1e-6f) {
                bestCost = cost;
                best = {static_cast<float>(x), static_cast<float>(y)};
            }
        }
    owedThrottle = std::clamp(owedThrottle - stickOf(best).y, -kMostOwedThrottle, kMostOwedThrottle);
    return best;
}

Vec2 KeyStick::next() {
    owed_ += withinKeys(wanted_);
    Vec2 best{0, 0};
    float bestGap = glm::length(owed_);
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y) {
            const Vec2 keys{static_cast<float>(x), static_cast<float>(y)};
            const float gap = glm::length(owed_ - stickOf(keys));
            if (gap < bestGap - 1e-5f) {
                bestGap = gap;
                best = keys;
            }
        }
    owed_ -= stickOf(best);
    // No burst of keys to make up for a long wait (after a wall, say).
    if (const float left = glm::length(owed_); left > 1) owed_ /= left;
    return best;
}

}  // namespace bc::desktop
