#pragma once
// A game controller through SDL's game controller API, as a PC player
// expects one: the left stick walks and drives (it pushes the on-screen
// stick while it is deflected and the stick is shown), the right stick
// turns the view, A presses the focused button on screen, B goes back,
// Start pauses, the d-pad moves the focus between buttons. Pads plugged in
// or pulled out while playing are taken up or let go.
#include <cstdint>
#include <vector>

#include "platform/Math.h"

union SDL_Event;
struct _SDL_GameController;

namespace bc {
class Input;
}

namespace bc::desktop {

class PadInput {
public:
    enum class Action { None, Press, Back, Pause, FocusUp, FocusDown, FocusLeft, FocusRight };

    explicit PadInput(Input& input);
    ~PadInput();
    PadInput(const PadInput&) = delete;
    PadInput& operator=(const PadInput&) = delete;

    // A window event: a pad plugged or pulled, or a button pressed.
    Action handle(const SDL_Event& event);
    // Once a frame after the keys: the sticks.
    void update(float seconds, bool stickShown);
    int connected() const { return static_cast<int>(pads_.size()); }

    static constexpr float kDeadZone = 0.25f;
    static constexpr float kLookDegreesPerSecond = 150.0f;

private:
    Vec2 stick(int xAxis, int yAxis) const;

    Input& input_;
    bool ready_ = false;
    std::vector<_SDL_GameController*> pads_;
};

}  // namespace bc::desktop
