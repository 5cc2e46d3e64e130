#pragma once
// The bot's hands on the desktop window: they act only as a person at the
// window can, through the window's own event queue, so every action takes
// the path a person's does (DesktopInput, UiPresses, the overlays' buttons):
// - a press or a tap is a left click: the pointer moves to the point (the
//   middle of the button's rectangle, or where the camera shows the piece),
//   the button goes down in the next frame and up in the one after;
// - the full-screen ad and the consent form are closed with a click on
//   their own buttons, where the overlay drew them;
// - the stick is W, A, S and D held, tapped on and off for a slant or a
//   part deflection (KeyStick); while a car is driven the keys are chosen
//   against the window's steering, which A and D turn in and out over a
//   moment (a steering tapped on and off as a stick is would come to almost
//   nothing, as the wheel goes back quicker than it comes in).
// A click that would land on something other than what it was meant for is
// noted, with the stage (the stored "Quest") it happened in; so is a press
// that reaches its button under a picture drawn over it.
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "bot/AutoplayHands.h"
#include "desktop/KeyStick.h"
#include "platform/Engine.h"

namespace bc::desktop {

class DesktopRuntime;

// The window was closed while the bot played.
struct WindowClosed : std::runtime_error {
    WindowClosed() : std::runtime_error("the window was closed") {}
};

class WindowHands final : public AutoplayHands {
public:
    explicit WindowHands(DesktopRuntime& runtime);

    bool press(Button& button) override;
    bool tap(TouchSelection& piece, Vec2 screenPoint) override;
    void hold(Vec2 axis) override;
    void closeAd() override;
    void answerConsent() override;
    // Sends this frame's key and mouse events, then runs the window's frame.
    // Throws WindowClosed once the window is gone.
    void runFrame() override;
    std::vector<std::string> takeNotes() override;

    // Every click that missed so far, "stage N: ...".
    const std::vector<std::string>& misses() const { return misses_; }
    // Every press that reached a button drawn under something else.
    const std::vector<std::string>& hidden() const { return hidden_; }

private:
    enum class Aim { Button, Piece, Overlay };
    struct Click {
        Aim aim = Aim::Button;
        ObjectHandle target;  // the button or the piece
        std::string what;     // how the notes name it
        Vec2 reference{0, 0}; // the point on the reference screen
        Vec2 window{0, 0};    // the same point in window units
        int downFrame = 0;    // the button goes down in this frame, up in the next
        bool seen = false;    // a frame was drawn with the pointer there
        bool down = false;
    };
    void aimAt(Click click);
    void advanceClick();
    void checkLanding(const Click& click);
    void miss(const std::string& what);
    void noteHidden(const std::string& what);
    void pushMouse(const Click& click, bool down);
    void pushKeys(Vec2 direction);
    Vec2 drivingKeys();
    void pushKey(int key, int scancode, bool down);
    Vec2 toWindow(Vec2 reference) const;

    DesktopRuntime& runtime_;
    std::optional<Click> click_;
    int frame_ = 0;
    KeyStick stick_;
    Vec2 wanted_{0, 0};    // the stick the bot holds
    float owedThrottle_ = 0;  // what the W and S taps fell short of so far, while driving
    bool up_ = false, down_ = false, left_ = false, right_ = false;
    std::vector<std::string> notes_, misses_, hidden_;
};

}  // namespace bc::desktop
