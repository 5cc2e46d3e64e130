#pragma once
// An analog stick given with the four direction keys, as a person steers
// with them: each frame the keys show the one of the eight directions (or
// none) that keeps the running sum of what the keys gave closest to the
// running sum of the wanted stick. A slant between two directions comes out
// as the two alternating, a part deflection as the key tapped on and off.
// What the keys cannot give (a stick beyond the keys' reach, as a diagonal
// of length 1 is the most they give that way) is not owed for later.
#include "platform/Math.h"

namespace bc::desktop {

class KeyStick {
public:
    // The stick wanted from now on (each in -1..1); a stick let go owes nothing.
    void want(Vec2 axis);
    // The keys for the next frame: x -1 (left), 0 or 1 (right), y -1
    // (down), 0 or 1 (up).
    Vec2 next();

    // The stick the window makes of held keys: a diagonal has length 1.
    static Vec2 stickOf(Vec2 keys);

    // The keys for a car driven with the wanted stick, this frame of
    // `seconds`: those whose steering, eased from `steer` as the window eases
    // it (DesktopInput::easeSteer), comes closest to the wanted steering,
    // with the throttle tapped on and off for a part of it (`owedThrottle`
    // carries what the taps fell short of). The plain taps of next() would
    // steer almost nothing: the wheel goes back quicker than it comes in.
    static Vec2 drivingKeys(float steer, Vec2 wanted, float& owedThrottle, float seconds);

private:
    Vec2 wanted_{0, 0};
    Vec2 owed_{0, 0};  // what the keys fell short of so far
};

}  // namespace bc::desktop
