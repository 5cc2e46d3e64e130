/*
 * Translates SDL keyboard, mouse and window events into calls on the engine's Input. Events change
 * flags such as the held directions, the drag and the touch; touches, zoom, drag turns and key
 * names go to Input at once, while the stick and key turning wait for update(), which reads the
 * flags once per frame. The runtime polls its events first, then sets the window size and calls
 * update() before the engine steps. Captured mouse or keyboard state blocks new presses, yet
 * releases still get through so that nothing stays held.
 */
#include "desktop/DesktopInput.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/Input.h"
#include "platform/ui/ScreenRect.h"

namespace bc::desktop {
namespace {

// SDL gives an empty name for a key it has none for, and key() drops those. The unsigned char
// parameter keeps bytes above 127 from reaching tolower as negative values, which is undefined.
std::string keyName(SDL_Keycode code) {
    std::string name = SDL_GetKeyName(code);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name;
}

constexpr int kTouchId = 0;

}  // namespace

void DesktopInput::setWindowSize(int width, int height) {
    // At least 1, because toReference() divides by both sizes.
    width_ = std::max(1, width);
    height_ = std::max(1, height);
}

Vec2 DesktopInput::toReference(int x, int y) const {
    return {static_cast<float>(x) * ScreenRect::kReferenceWidth / static_cast<float>(width_),
            static_cast<float>(y) * ScreenRect::kReferenceHeight / static_cast<float>(height_)};
}

void DesktopInput::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
            // Auto-repeat is dropped so that holding a key counts as one press.
            if (!event.key.repeat) key(event, true);
            break;
        case SDL_KEYUP:
            key(event, false);
            break;
        case SDL_MOUSEBUTTONDOWN:
            pointer_ = toReference(event.button.x, event.button.y);
            if ((event.button.button == SDL_BUTTON_RIGHT || event.button.button == SDL_BUTTON_MIDDLE) &&
                !mouseCaptured_) {
                dragging_ = true;
                dragFrom_ = {static_cast<float>(event.button.x), static_cast<float>(event.button.y)};
            }
            if (event.button.button == SDL_BUTTON_LEFT && !mouseCaptured_) {
                touching_ = true;
                input_.setTouch(kTouchId, pointer_);
            }
            break;
        case SDL_MOUSEMOTION:
            pointer_ = toReference(event.motion.x, event.motion.y);
            if (dragging_) {
                // Measured in window pixels, not reference units. Moving dragFrom_ along makes
                // each event add just its own distance: 10 pixels right turns the view 3 degrees.
                const Vec2 at{static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)};
                // Right turns the view right; down lifts the camera to look down more.
                input_.addLook((at - dragFrom_) * kDragDegreesPerPixel);
                dragFrom_ = at;
            }
            if (touching_) input_.setTouch(kTouchId, pointer_);
            break;
        case SDL_MOUSEBUTTONUP:
            pointer_ = toReference(event.button.x, event.button.y);
            if (event.button.button == SDL_BUTTON_RIGHT || event.button.button == SDL_BUTTON_MIDDLE) dragging_ = false;
            // Tests touching_ rather than the capture, so a touch begun on the game ends even when
            // the button is let go over a captured window.
            if (event.button.button == SDL_BUTTON_LEFT && touching_) {
                touching_ = false;
                input_.releaseTouch(kTouchId);
            }
            break;
        case SDL_MOUSEWHEEL:
            if (!mouseCaptured_) input_.addZoom(static_cast<float>(event.wheel.y) * (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1));
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Keys released while another window has the focus never
                // arrive here; let go of everything rather than run on.
                up_ = down_ = left_ = right_ = shiftLeft_ = shiftRight_ = turnLeft_ = turnRight_ = dragging_ = false;
                input_.setRunButton(false);
            }
            break;
        default:
            break;
    }
}

void DesktopInput::key(const SDL_Event& event, bool down) {
    const SDL_Keycode code = event.key.keysym.sym;
    if (const std::optional<KeyAction> action = bindings_.actionOf(code)) {
        switch (*action) {
            case KeyAction::Forward: up_ = down; break;
            case KeyAction::Back: down_ = down; break;
            case KeyAction::Left: left_ = down; break;
            case KeyAction::Right: right_ = down; break;
            // Either of two keys may hold the run button.
            case KeyAction::Run: (code == bindings_.key(KeyAction::Run) ? shiftLeft_ : shiftRight_) = down; break;
            case KeyAction::TurnLeft: turnLeft_ = down; break;
            case KeyAction::TurnRight: turnRight_ = down; break;
        }
    }
    // Worked out from both flags, so letting go of one run key keeps the run while the other is
    // down.
    input_.setRunButton(shiftLeft_ || shiftRight_);
    if (keyboardCaptured_ && down) return;
    const std::string name = keyName(code);
    if (name.empty()) return;
    if (down) input_.pressKey(name);
    input_.setKeyHeld(name, down);
}

Vec2 DesktopInput::keyboardStick() const {
    // Opposite keys cancel out. A diagonal (1, 1) has length 1.41 and is scaled to about (0.71,
    // 0.71), so it is no faster than a straight push.
    Vec2 axis{static_cast<float>(right_) - static_cast<float>(left_), static_cast<float>(up_) - static_cast<float>(down_)};
    float length = glm::length(axis);
    return length > 1.0f ? axis / length : axis;
}

float DesktopInput::easeSteer(float steer, float wanted, float seconds) {
    // The slow rate applies only when moving further out on the same side; at 1/60 s that is about
    // 0.037 a frame, against 0.083 for returning. From 0.5 with -1 wanted, the product is
    // negative, so the fast rate runs until the wheel crosses straight. The min and max below stop
    // it at the wanted value.
    const bool easing = std::abs(wanted) > std::abs(steer) && wanted * steer >= 0;
    const float rate = seconds / (easing ? kSteerIn : kSteerOut);
    return wanted > steer ? std::min(wanted, steer + rate) : std::max(wanted, steer - rate);
}

void DesktopInput::update(float seconds) {
    const bool shown = !stickShown_ || stickShown_();
    Vec2 stick = shown ? keyboardStick() : Vec2{0, 0};
    // A wheel is turned, not flipped: the keys' full lock comes in over a
    // moment and goes back a little quicker.
    const float wanted = stick.x;
    if (driving_ && driving_()) {
        steer_ = easeSteer(steer_, wanted, seconds);
        stick.x = steer_;
    } else {
        // Follows the keys on foot, so easing starts from their current position when driving
        // begins.
        steer_ = wanted;
    }
    input_.setStick(stick);
    const float turn = static_cast<float>(turnRight_) - static_cast<float>(turnLeft_);
    if (turn != 0 && !keyboardCaptured_) input_.addLook({turn * kKeyTurnDegreesPerSecond * seconds, 0});
}

}  // namespace bc::desktop
