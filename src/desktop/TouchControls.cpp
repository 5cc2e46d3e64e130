/*
 * Gives each finger a role when it lands and keeps that role until it lifts. handle() scales SDL's
 * finger events to reference pixels and passes them to fingerDown(), fingerMoved() and fingerUp(),
 * which keep fingers_ and the engine's touches in step. Presses go on to UiPresses and are also
 * remembered in overlay_, which feedImGui() plays back as a mouse. update() turns the held stick
 * and car fingers into the engine's stick each frame.
 */
#include "desktop/TouchControls.h"

#include <SDL.h>
#include <imgui.h>

#include <algorithm>
#include <string>

#include "platform/CarController.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/ui/ScreenRect.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiDrawOrder.h"
#include "platform/ui/UiHitTest.h"
#include "platform/ui/UiRect.h"

namespace bc::desktop {
namespace {

// The named pieces of the game's HUD that fingers hold rather than tap.
struct HeldPiece {
    const char* name;
    TouchControls::Role role;
    bool inCar;
};
constexpr HeldPiece kHeldPieces[] = {
    {"stick area", TouchControls::Role::Stick, false}, {"run button", TouchControls::Role::Run, false},
    {"throttle", TouchControls::Role::Throttle, true}, {"brake", TouchControls::Role::Brake, true},
    {"steering", TouchControls::Role::Steer, true},
};

// The result points into `elements`, so the caller must keep that vector alive while using it.
const UiElement* shownElement(const std::vector<UiElement>& elements, const char* name) {
    for (const UiElement& e : elements)
        if (e.object && e.object->name() == name) return &e;
    return nullptr;
}

bool within(const GameObject* object, const GameObject* ancestor) {
    for (const GameObject* o = object; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

Toggle* runToggle(Engine& engine) {
    for (const UiElement& e : uiDrawOrder(engine))
        if (e.object && e.object->name() == "run button") return e.object->getComponent<Toggle>();
    return nullptr;
}

}  // namespace

TouchControls::Role TouchControls::roleAt(const Engine& engine, Vec2 point) const {
    // With no stickShown_ set, the controls count as shown.
    if (stickShown_ && !stickShown_()) return Role::Press;
    const std::vector<UiElement> elements = uiDrawOrder(engine);
    const GameObject* top = uiHitAt(elements, point).catcher;
    const bool driving = CarController::activeVehicle(engine) != nullptr;
    for (const HeldPiece& piece : kHeldPieces) {
        if (piece.inCar != driving) continue;
        const UiElement* e = shownElement(elements, piece.name);
        // The piece must also be, or contain, the topmost catcher, so a dialog lying over the
        // stick gets a press instead.
        if (e && e->rect.contains(point) && within(top, e->object)) return piece.role;
    }
    return Role::Press;
}

int TouchControls::freeTouchId() const {
    // Takes the lowest free id: with 0 and 2 in use, the next finger gets 1.
    for (int id = 0;; ++id) {
        bool used = std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& f) { return f.second.touch == id; });
        if (!used) return id;
    }
}

void TouchControls::handle(Engine& engine, const SDL_Event& event, UiPresses& presses) {
    if (event.type != SDL_FINGERDOWN && event.type != SDL_FINGERMOTION && event.type != SDL_FINGERUP) return;
    const Vec2 point{event.tfinger.x * ScreenRect::kReferenceWidth, event.tfinger.y * ScreenRect::kReferenceHeight};
    const long long id = static_cast<long long>(event.tfinger.fingerId);
    if (event.type == SDL_FINGERDOWN) fingerDown(engine, id, point, presses);
    if (event.type == SDL_FINGERMOTION) fingerMoved(engine, id, point);
    if (event.type == SDL_FINGERUP) fingerUp(engine, id, point, presses);
}

void TouchControls::fingerDown(Engine& engine, long long id, Vec2 point, UiPresses& presses) {
    // A second down for the same id first ends the old one, so its touch, press or RUN is
    // released.
    if (fingers_.count(id)) fingerUp(engine, id, point, presses);
    Finger finger{freeTouchId(), roleAt(engine, point), point};
    // One finger at a time presses and taps; the stick and RUN each take one.
    for (const auto& [other, f] : fingers_)
        if (f.role == finger.role && finger.role != Role::Touch) finger.role = Role::Touch;
    if (finger.role == Role::Stick) {
        const std::vector<UiElement> elements = uiDrawOrder(engine);
        if (const UiElement* base = shownElement(elements, "stick base")) {
            stickCentre_ = base->rect.center();
            // At least 1, since update() divides by it.
            stickReach_ = std::max(1.0f, base->rect.width);
        } else {
            stickCentre_ = point;
        }
    }
    if (finger.role == Role::Run)
        if (Toggle* run = runToggle(engine); run && run->isPressable()) run->setIsOn(true);
    // Settled once at landing, so that pointerUp follows only a pointerDown that was sent, even if
    // the overlay opens or closes in between.
    finger.toGame = !(overlayUp_ && overlayUp_());
    if (finger.role == Role::Press) {
        if (finger.toGame) presses.pointerDown(engine, point);
        overlay_ = {true, false, 0, point};
    }
    engine.input().setTouch(finger.touch, point);
    fingers_[id] = finger;
}

void TouchControls::fingerMoved(Engine& engine, long long id, Vec2 point) {
    auto it = fingers_.find(id);
    if (it == fingers_.end()) return;
    it->second.point = point;
    if (it->second.role == Role::Press && overlay_.down) overlay_.point = point;
    engine.input().setTouch(it->second.touch, point);
}

void TouchControls::fingerUp(Engine& engine, long long id, Vec2 point, UiPresses& presses) {
    auto it = fingers_.find(id);
    if (it == fingers_.end()) return;
    // A copy, because erasing the entry invalidates `it`.
    const Finger finger = it->second;
    fingers_.erase(it);
    engine.input().releaseTouch(finger.touch);
    if (finger.role == Role::Press) {
        if (finger.toGame) presses.pointerUp(engine, point);
        overlay_.released = true;
        overlay_.point = point;
    }
    if (finger.role == Role::Run)
        if (Toggle* run = runToggle(engine); run && run->isOn()) run->setIsOn(false);
    if (finger.role == Role::Stick) moveKnob(engine, {0, 0});
}

void TouchControls::feedImGui(ImGuiIO& io, Vec2 scale) {
    if (!overlay_.down) return;
    io.MousePos = ImVec2(overlay_.point.x * scale.x, overlay_.point.y * scale.y);
    // The release waits until a down has been shown. For a tap that starts and ends between two
    // calls, the first call reports down and counts 1, the second reports up and clears the
    // pointer.
    const bool release = overlay_.released && overlay_.framesShownDown > 0;
    io.MouseDown[0] = !release;
    ++overlay_.framesShownDown;
    if (release) overlay_ = {};
}

bool TouchControls::drivesStick() const {
    return std::any_of(fingers_.begin(), fingers_.end(), [](const auto& f) {
        return f.second.role != Role::Press && f.second.role != Role::Touch && f.second.role != Role::Run;
    });
}

TouchControls::Role TouchControls::roleOf(long long id) const {
    auto it = fingers_.find(id);
    return it == fingers_.end() ? Role::Touch : it->second.role;
}

void TouchControls::update(Engine& engine) {
    // With no driving finger, the stick already set for this frame stays as it is.
    if (!drivesStick()) return;
    Vec2 stick{0, 0};
    // Fingers go in order of their SDL id, so if throttle and brake are both held, the higher id
    // decides.
    for (const auto& [id, f] : fingers_) {
        switch (f.role) {
            case Role::Stick: {
                Vec2 offset = (f.point - stickCentre_) / stickReach_;
                // Limits the length to 1 but keeps the direction. With a reach of 100, a finger
                // (150, 200) from the centre gives (1.5, 2), cut to (0.6, 0.8); the stick becomes
                // (0.6, -0.8) and the knob moves by (30, 40).
                if (float length = glm::length(offset); length > 1.0f) offset /= length;
                stick = {offset.x, -offset.y};  // the screen's y points down, the stick's up
                moveKnob(engine, offset * (stickReach_ * 0.5f));
                break;
            }
            case Role::Throttle: stick.y = 1; break;
            case Role::Brake: stick.y = -1; break;
            case Role::Steer: {
                const std::vector<UiElement> elements = uiDrawOrder(engine);
                const UiElement* pad = shownElement(elements, "steering");
                if (pad) stick.x = f.point.x < pad->rect.center().x ? -1.0f : 1.0f;
                break;
            }
            default: break;
        }
    }
    const bool shown = !stickShown_ || stickShown_();
    // If the controls are hidden while a finger still holds one, the stick is centred rather than
    // left pushed.
    engine.input().setStick(shown ? stick : Vec2{0, 0});
}

void TouchControls::moveKnob(Engine& engine, Vec2 offset) {
    GameObject* knob = engine.find("stick control");
    UiRect* rect = knob ? knob->getComponent<UiRect>() : nullptr;
    if (!rect) return;
    // The home position is read only while the knob rests there. Reading it on each move would
    // take the shifted position as home and the knob would drift away. A zero offset puts it back
    // and allows a new reading.
    if (!knobMoved_) knobHome_ = rect->position();
    knobMoved_ = offset != Vec2{0, 0};
    rect->setPosition(knobHome_ + offset);
}

}  // namespace bc::desktop
