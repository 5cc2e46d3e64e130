#include "desktop/KeyStick.h"

#include <cmath>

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

}  // namespace

Vec2 KeyStick::stickOf(Vec2 keys) {
    const float length = glm::length(keys);
    return length > 1 ? keys / length : keys;
}

void KeyStick::want(Vec2 axis) {
    wanted_ = axis;
    if (glm::length(axis) < 1e-6f) owed_ = {0, 0};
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
