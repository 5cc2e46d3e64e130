#pragma once
#include <functional>
#include <string>

#include "desktop/KeyBindings.h"
#include "platform/Math.h"

union SDL_Event;

namespace bc {
class Input;
}

namespace bc::desktop {

// Turns keyboard and mouse events into the engine's input, as a phone's
// screen would give it:
// - every key is fed by its lower-case name ("w", "up", "escape", "f9",
//   "left shift"): down for the frame it was pressed, held while held;
// - WASD and the arrow keys push the on-screen stick, but only while the
//   stick is shown (a hidden stick takes no input, as on the phone); while
//   driving, A/D (left/right) steer in gradually, as a wheel is turned;
// - Shift holds the run button;
// - the left mouse button is touch 0, in pixels of the reference screen;
// - a drag with the right (or middle) button turns the walking view round
//   the character, Q and E turn it too, the wheel zooms it.
class DesktopInput {
public:
    explicit DesktopInput(Input& input) : input_(input) {}

    // Decides whether the stick is on screen; shown when not set.
    void setStickShown(std::function<bool()> shown) { stickShown_ = std::move(shown); }
    // The keys of the player's actions (the defaults until set).
    void setBindings(const KeyBindings& keys) { bindings_ = keys; }
    // Whether the stick steers a car now (steering then eases in).
    void setDriving(std::function<bool()> driving) { driving_ = std::move(driving); }
    // Window size in the units of mouse events, for the reference mapping.
    void setWindowSize(int width, int height);
    // The mouse belongs to a developer window (the inspector): no touches.
    void setMouseCaptured(bool captured) { mouseCaptured_ = captured; }
    void setKeyboardCaptured(bool captured) { keyboardCaptured_ = captured; }

    void handle(const SDL_Event& event);
    // Once per frame, before the engine's step of `seconds`: pushes the stick.
    void update(float seconds = 1.0f / 60);
    // The stick the keys push now (before the shown check).
    Vec2 keyStick() const { return keyboardStick(); }
    bool runHeld() const { return shiftLeft_ || shiftRight_; }
    // Whether the stick is on screen now (the keys push it only then).
    bool stickShownNow() const { return !stickShown_ || stickShown_(); }

    // Degrees the view turns per pixel dragged, and per second with Q/E.
    static constexpr float kDragDegreesPerPixel = 0.3f;
    static constexpr float kKeyTurnDegreesPerSecond = 90.0f;
    // Seconds for the steering to come fully in, and to go back to straight.
    static constexpr float kSteerIn = 0.45f;
    static constexpr float kSteerOut = 0.2f;
    // The steering after `seconds` more with the keys wanting `wanted`
    // (-1..1), from `steer`: a wheel is turned, not flipped.
    static float easeSteer(float steer, float wanted, float seconds);

    Vec2 toReference(int x, int y) const;
    // The last mouse position on the reference screen.
    Vec2 pointer() const { return pointer_; }
    bool touching() const { return touching_; }

private:
    void key(const SDL_Event& event, bool down);
    Vec2 keyboardStick() const;

    Input& input_;
    std::function<bool()> stickShown_, driving_;
    int width_ = 1280, height_ = 720;
    bool mouseCaptured_ = false, keyboardCaptured_ = false;
    bool touching_ = false;
    Vec2 pointer_{-1, -1};
    bool up_ = false, down_ = false, left_ = false, right_ = false;
    bool shiftLeft_ = false, shiftRight_ = false;
    bool turnLeft_ = false, turnRight_ = false;
    bool dragging_ = false;
    Vec2 dragFrom_{0, 0};
    float steer_ = 0;  // the steering the keys have turned in so far
    KeyBindings bindings_;
};

}  // namespace bc::desktop
