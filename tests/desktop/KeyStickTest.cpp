// The stick given with the direction keys: on average the keys give the
// wanted stick (a slant, a part deflection), a stick beyond their reach
// gives the nearest they can, and letting go leaves no key down.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "desktop/DesktopInput.h"
#include "desktop/KeyStick.h"

using bc::Vec2;
using bc::desktop::KeyStick;

namespace {

struct Held {
    Vec2 average{0, 0};
    std::set<std::pair<int, int>> patterns;  // the key patterns used
};

Held hold(KeyStick& keys, Vec2 wanted, int frames) {
    keys.want(wanted);
    Held run;
    for (int i = 0; i < frames; ++i) {
        const Vec2 k = keys.next();
        run.average += KeyStick::stickOf(k) / static_cast<float>(frames);
        run.patterns.insert({static_cast<int>(k.x), static_cast<int>(k.y)});
    }
    return run;
}

struct Case {
    const char* what;
    Vec2 wanted;
    Vec2 average;  // what the keys give on average
    std::size_t patterns;  // at most this many key patterns: the directions around it and none
};

TEST(KeyStickTest, GivesTheWantedStickOnAverage) {
    const float slant = static_cast<float>(std::atan2(1.0, 2.0));  // 26.6 degrees, between right and up-right
    const Case cases[] = {
        {"straight right", {1, 0}, {1, 0}, 1},
        {"half up", {0, 0.5f}, {0, 0.5f}, 2},
        {"a fifth back", {0, -0.2f}, {0, -0.2f}, 2},
        {"a diagonal", {0.70710678f, 0.70710678f}, {0.70710678f, 0.70710678f}, 1},
        {"a slant at full length", {std::cos(slant) * 0.9f, std::sin(slant) * 0.9f}, {std::cos(slant) * 0.9f, std::sin(slant) * 0.9f}, 3},
        {"a car's throttle and part steering", {-0.3f, 0.6f}, {-0.3f, 0.6f}, 4},
        // (1, 1) is beyond what the keys give that way: the diagonal of length 1.
        {"beyond the keys' reach", {1, 1}, {0.70710678f, 0.70710678f}, 1},
    };
    for (const Case& c : cases) {
        KeyStick keys;
        const Held run = hold(keys, c.wanted, 600);
        EXPECT_NEAR(run.average.x, c.average.x, 0.01f) << c.what;
        EXPECT_NEAR(run.average.y, c.average.y, 0.01f) << c.what;
        EXPECT_LE(run.patterns.size(), c.patterns) << c.what;
    }
}

TEST(KeyStickTest, ASlantAlternatesTheTwoNearestDirections) {
    KeyStick keys;
    const Held run = hold(keys, {std::cos(0.35f), std::sin(0.35f)}, 120);  // 20 degrees
    EXPECT_EQ(run.patterns, (std::set<std::pair<int, int>>{{1, 0}, {1, 1}}));
}

TEST(KeyStickTest, LettingGoLeavesNoKeyDownAndNothingOwed) {
    KeyStick keys;
    hold(keys, {0.4f, 0}, 7);  // part way through tapping right
    keys.want({0, 0});
    for (int i = 0; i < 5; ++i) EXPECT_EQ(keys.next(), Vec2(0, 0));
    // A new direction starts afresh, not with the old one's remainder.
    keys.want({0, 1});
    EXPECT_EQ(keys.next(), Vec2(0, 1));
}

TEST(KeyStickTest, AStickOutOfReachForLongOwesNoBurstAfterwards) {
    KeyStick keys;
    hold(keys, {1, 1}, 300);
    const Held after = hold(keys, {0, 0.1f}, 10);
    // One frame of up in ten, not a run of keys making up for the past.
    EXPECT_NEAR(after.average.y, 0.1f, 0.1f);
    EXPECT_NEAR(after.average.x, 0, 0.1f);
}

}  // namespace

// A car steered with the keys: the window eases the steering in over
// 0.45 s and back over 0.2 s, so the keys must hold the wanted part of the
// lock, not tap it on and off (which steers next to nothing).
struct Drive {
    float steer = 0;     // the window's steering, on average once settled (the second half)
    float throttle = 0;  // the keys' throttle on average
};

template <class Keys>
Drive drive(int frames, Keys keysFor) {
    constexpr float kFrame = 1.0f / 60;
    Drive run;
    float steer = 0;
    for (int i = 0; i < frames; ++i) {
        const Vec2 pushed = KeyStick::stickOf(keysFor(steer));
        steer = bc::desktop::DesktopInput::easeSteer(steer, pushed.x, kFrame);
        if (i >= frames / 2) run.steer += steer / static_cast<float>(frames - frames / 2);
        run.throttle += pushed.y / static_cast<float>(frames);
    }
    return run;
}

TEST(KeyStickTest, DrivingKeysSteerThePartOfTheLockWanted) {
    // The throttle gives a little where steering and throttle are both
    // wanted: the window makes a diagonal of keys (0.71, 0.71).
    struct Case {
        Vec2 wanted;
        float throttleWithin;
    };
    for (const Case c : {Case{{0.3f, 1}, 0.25f}, Case{{-0.5f, 0.5f}, 0.1f}, Case{{0.8f, -0.4f}, 0.1f},
                         Case{{0.2f, 0}, 0.05f}, Case{{0, 0.6f}, 0.05f}}) {
        float owed = 0;
        const Drive run = drive(120, [&](float steer) { return KeyStick::drivingKeys(steer, c.wanted, owed, 1.0f / 60); });
        EXPECT_NEAR(run.steer, c.wanted.x, 0.05f) << c.wanted.x << ", " << c.wanted.y;
        EXPECT_NEAR(run.throttle, c.wanted.y, c.throttleWithin) << c.wanted.x << ", " << c.wanted.y;
    }
    // The plain taps, for a steering of 0.3, leave the wheel nearly straight.
    KeyStick taps;
    taps.want({0.3f, 0});
    const Drive tapped = drive(120, [&](float) { return taps.next(); });
    EXPECT_LT(std::abs(tapped.steer), 0.15f);
}
