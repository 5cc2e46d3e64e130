#pragma once
#include <functional>
#include <map>

#include "desktop/UiPresses.h"
#include "platform/Engine.h"
#include "platform/Math.h"

union SDL_Event;
struct ImGuiIO;

namespace bc::desktop {

// Fingers on a touch screen, as a phone player uses them. Every finger is
// an engine touch with its own id, in pixels of the reference screen. What
// a finger does is settled where it comes down, by the topmost UI it lands
// on:
// - the walking stick's area: the finger drives the stick, full deflection
//   a stick base's width from the base's centre, and the knob follows it;
// - the RUN button: held (its toggle on) while the finger stays down;
// - the car's throttle and brake: the stick pushed up or down while held;
//   its steering pad: left or right by where the finger is on it;
// - anything else: a press or a tap, as the mouse gives it, for one finger
//   at a time (a second finger meanwhile is an engine touch only).
// The window's mouse events made from touches are switched off, so no
// finger counts twice.
class TouchControls {
public:
    enum class Role { Stick, Run, Throttle, Brake, Steer, Press, Touch };

    // Whether the walking stick and the car controls take fingers now.
    void setStickShown(std::function<bool()> shown) { stickShown_ = std::move(shown); }
    // Whether the window's own overlay (a full-screen ad, the consent form)
    // covers the game: a press then goes to the overlay only.
    void setOverlayUp(std::function<bool()> up) { overlayUp_ = std::move(up); }

    // A finger event (others are ignored); x and y are 0..1 of the window.
    void handle(Engine& engine, const SDL_Event& event, UiPresses& presses);
    void fingerDown(Engine& engine, long long id, Vec2 point, UiPresses& presses);
    void fingerMoved(Engine& engine, long long id, Vec2 point);
    void fingerUp(Engine& engine, long long id, Vec2 point, UiPresses& presses);
    // After the keyboard's stick for the frame: the fingers' stick wins
    // while a finger drives it.
    void update(Engine& engine);

    // The pressing finger as the mouse of the window's own overlays (the
    // consent form, the ads' Close): between the back-end's NewFrame and
    // ImGui::NewFrame. A tap within one frame shows as down for a frame,
    // then up, so the overlay's button sees a whole click. `scale` turns
    // reference pixels into window units.
    void feedImGui(ImGuiIO& io, Vec2 scale);

    bool drivesStick() const;
    int fingers() const { return static_cast<int>(fingers_.size()); }
    // The role of a finger that is down (Touch when unknown).
    Role roleOf(long long id) const;

private:
    struct Finger {
        int touch = 0;  // the engine's touch id
        Role role = Role::Touch;
        Vec2 point{0, 0};
        bool toGame = true;  // a press of the game's UI (not of an overlay)
    };
    Role roleAt(const Engine& engine, Vec2 point) const;
    void moveKnob(Engine& engine, Vec2 offset);
    int freeTouchId() const;

    struct OverlayPointer {
        bool down = false, released = false;
        int framesShownDown = 0;
        Vec2 point{0, 0};
    };

    std::function<bool()> stickShown_, overlayUp_;
    OverlayPointer overlay_;
    std::map<long long, Finger> fingers_;
    Vec2 stickCentre_{0, 0};
    float stickReach_ = 100;
    bool knobMoved_ = false;
    Vec2 knobHome_{0, 0};
};

}  // namespace bc::desktop
