#pragma once
#include <functional>
#include <string>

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
//   stick is shown (a hidden stick takes no input, as on the phone);
// - Shift holds the run button;
// - the left mouse button is touch 0, in pixels of the reference screen.
class DesktopInput {
public:
    explicit DesktopInput(Input& input) : input_(input) {}

    // Decides whether the stick is on screen; shown when not set.
    void setStickShown(std::function<bool()> shown) { stickShown_ = std::move(shown); }
    // Window size in the units of mouse events, for the reference mapping.
    void setWindowSize(int width, int height);
    // The mouse belongs to a developer window (the inspector): no touches.
    void setMouseCaptured(bool captured) { mouseCaptured_ = captured; }
    void setKeyboardCaptured(bool captured) { keyboardCaptured_ = captured; }

    void handle(const SDL_Event& event);
    // Once per frame, before the engine's step: pushes the stick.
    void update();

    Vec2 toReference(int x, int y) const;
    // The last mouse position on the reference screen.
    Vec2 pointer() const { return pointer_; }
    bool touching() const { return touching_; }

private:
    void key(const SDL_Event& event, bool down);
    Vec2 keyboardStick() const;

    Input& input_;
    std::function<bool()> stickShown_;
    int width_ = 1280, height_ = 720;
    bool mouseCaptured_ = false, keyboardCaptured_ = false;
    bool touching_ = false;
    Vec2 pointer_{-1, -1};
    bool up_ = false, down_ = false, left_ = false, right_ = false;
    bool shiftLeft_ = false, shiftRight_ = false;
};

}  // namespace bc::desktop
