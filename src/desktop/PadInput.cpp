/*
 * Turns SDL controller events and stick positions into the game's own input. Buttons become an
 * Action that handle() returns for the caller to carry out, while the sticks are polled in
 * update() and written straight into Input. Both work on the one list of open pads, filled at
 * construction and kept current by the plug and unplug events, so handle() must see those events
 * for the sticks to follow.
 */
#include "desktop/PadInput.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/Input.h"

namespace bc::desktop {
namespace {

float axisValue(SDL_GameController* pad, int axis) {
    // The divisor is the positive end of SDL's signed 16-bit range, so full negative deflection
    // comes out a hair past -1.
    return static_cast<float>(SDL_GameControllerGetAxis(pad, static_cast<SDL_GameControllerAxis>(axis))) / 32767.0f;
}

// A stick's push past the dead zone, rescaled so the push starts from 0 there.
Vec2 beyondDeadZone(Vec2 v) {
    const float length = glm::length(v);
    // This also keeps a centred stick, whose length is 0, from reaching the division below.
    if (length < PadInput::kDeadZone) return {0, 0};
    // With a dead zone of 0.25, a push of 0.625 gives 0.375 / 0.75 = 0.5. The cap holds diagonals,
    // which can be longer than 1, to unit length.
    const float scaled = std::min(1.0f, (length - PadInput::kDeadZone) / (1 - PadInput::kDeadZone));
    return v / length * scaled;
}

}  // namespace

PadInput::PadInput(Input& input) : input_(input) {
    ready_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!ready_) return;
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_IsGameController(i))
            if (SDL_GameController* pad = SDL_GameControllerOpen(i)) pads_.push_back(pad);
}

PadInput::~PadInput() {
    for (SDL_GameController* pad : pads_) SDL_GameControllerClose(pad);
    if (ready_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

PadInput::Action PadInput::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // SDL returns the same pointer for a pad that is already open, so the search keeps it
            // from being listed twice.
            if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which))
                if (std::find(pads_.begin(), pads_.end(), pad) == pads_.end()) pads_.push_back(pad);
            return Action::None;
        case SDL_CONTROLLERDEVICEREMOVED:
            for (auto it = pads_.begin(); it != pads_.end(); ++it)
                if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(*it)) == event.cdevice.which) {
                    SDL_GameControllerClose(*it);
                    pads_.erase(it);
                    break;
                }
            return Action::None;
        case SDL_CONTROLLERBUTTONDOWN:
            switch (event.cbutton.button) {
                case SDL_CONTROLLER_BUTTON_A: return Action::Press;
                case SDL_CONTROLLER_BUTTON_B: return Action::Back;
                case SDL_CONTROLLER_BUTTON_START: return Action::Pause;
                case SDL_CONTROLLER_BUTTON_DPAD_UP: return Action::FocusUp;
                case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Action::FocusDown;
                case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Action::FocusLeft;
                case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Action::FocusRight;
                default: return Action::None;
            }
        default:
            return Action::None;
    }
}

Vec2 PadInput::stick(int xAxis, int yAxis) const {
    Vec2 strongest{0, 0};
    for (SDL_GameController* pad : pads_) {
        // Down on a pad's stick is positive; up on the screen's stick is.
        const Vec2 v = beyondDeadZone({axisValue(pad, xAxis), -axisValue(pad, yAxis)});
        if (glm::length(v) > glm::length(strongest)) strongest = v;
    }
    return strongest;
}

void PadInput::update(float seconds, bool stickShown) {
    if (pads_.empty()) return;
    const Vec2 walk = stick(SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY);
    // The pad pushes the stick only while deflected, so the keys still work beside it.
    if (stickShown && glm::length(walk) > 0) input_.setStick(walk);
    const Vec2 look = stick(SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_RIGHTY);
    // Right turns the view right; up tilts it up (the camera lower).
    if (glm::length(look) > 0) input_.addLook(Vec2(look.x, -look.y) * (kLookDegreesPerSecond * seconds));
}

}  // namespace bc::desktop
