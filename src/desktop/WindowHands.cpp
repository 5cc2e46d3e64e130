/*
 * Carries out the autoplay bot's presses, taps and walking as mouse and key events in the desktop
 * window. A request turns into one pending click aimed at a point; runFrame then moves it along,
 * from pointer in place to button down to button up, over successive frames. Just before the
 * button goes down, the landing point is checked against what the window would press, and a
 * surprise is recorded, though the click is sent all the same. Movement becomes W, A, S and D key
 * events, sent when a key's state changes.
 */
#include "desktop/WindowHands.h"

#include <SDL.h>
#include <imgui.h>

#include <cmath>
#include <cstdio>
#include <ranges>

#include "bot/AutoplayButtonPolicy.h"
#include "desktop/DesktopRuntime.h"
#include "desktop/UiPresses.h"
#include "platform/CarController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScreenRect.h"
#include "platform/ui/Text.h"
#include "platform/TouchSelection.h"
#include "platform/ui/UiHitTest.h"
#include "platform/ui/UiDrawOrder.h"
#include "platform/ui/UiSnapshot.h"

namespace bc::desktop {
namespace {

std::string where(Vec2 p) {
    char text[48];
    std::snprintf(text, sizeof text, "(%.0f, %.0f)", p.x, p.y);
    return text;
}

// Where the button shows on the screen: its rectangle in the screen's UI,
// or the label drawn for it over the world.
std::optional<ScreenRect> rectOf(const Engine& engine, const UiPresses& presses, const GameObject& object) {
    // The screen's UI is asked first; a button on a world-space canvas has no rectangle there and
    // is found by its drawn label. With neither, the button is not on the screen.
    if (const UiElement* e = uiSnapshot(engine).elementOf(object)) return e->rect;
    for (const WorldLabel& label : presses.worldLabels())
        if (label.object.id == object.id()) return label.rect;
    return std::nullopt;
}

// The topmost shown element that takes a touch at the point, for naming
// what covers a button.
const GameObject* coverAt(const Engine& engine, Vec2 point) {
    // The draw order runs from back to front, so it is walked in reverse to meet the topmost
    // element first.
    for (const UiElement& e : uiDrawOrder(engine) | std::views::reverse)
        if (e.blocksRaycasts && e.rect.contains(point)) return e.object;
    return nullptr;
}

std::string nameOf(const GameObject* o) { return o ? o->name() : std::string("nothing"); }

// Counts the root itself as within it, then climbs the parents, so a button's own label or icon
// does not pass for something covering it.
bool within(const GameObject* o, const GameObject& root) {
    for (; o; o = o->parent())
        if (o == &root) return true;
    return false;
}

// Whether the element puts something on the screen: a picture or words.
bool shows(const UiElement& e) {
    // Anything at or near full transparency counts as not shown: an element alpha under 0.05, or a
    // picture or text whose own alpha is 0.05 or less.
    if (e.alpha < 0.05f) return false;
    const auto* image = e.object->getComponent<Image>();
    if (image && image->enabled() && image->color().a > 0.05f) return true;
    const auto* text = e.object->getComponent<Text>();
    return text && text->enabled() && !text->text().empty() && text->color().a > 0.05f;
}

// What is drawn over the button at the point, or null when the button (or
// its own label) is on top there. The window's hit test passes through
// pictures to a button below them, so a button under a picture is pressed
// all the same, though a person could not see it; and the screen's UI is
// drawn over the labels of world-space buttons.
const GameObject* drawnOver(const Engine& engine, Vec2 point, const GameObject& button) {
    for (const UiElement& e : uiDrawOrder(engine) | std::views::reverse) {
        if (!e.rect.contains(point)) continue;
        // Going down from the top, whichever comes first decides: a part of the button means it is
        // visible there, a visible stranger means it is covered. Elements that show nothing are
        // passed over.
        if (within(e.object, button)) return nullptr;
        if (shows(e)) return e.object;
    }
    return nullptr;
}

}  // namespace

WindowHands::WindowHands(DesktopRuntime& runtime) : runtime_(runtime) {}

// Each axis is scaled on its own and rounded to a whole mouse coordinate: in a window half the
// reference width, a reference x of 301 becomes 150.5 and then 151.
Vec2 WindowHands::toWindow(Vec2 reference) const {
    return {std::round(reference.x * static_cast<float>(runtime_.window().width()) / ScreenRect::kReferenceWidth),
            std::round(reference.y * static_cast<float>(runtime_.window().height()) / ScreenRect::kReferenceHeight)};
}

bool WindowHands::press(Button& button) {
    Engine& engine = runtime_.engine();
    const std::string label = labelOf(button);
    const std::string what = (label.empty() ? std::string() : "\"" + label + "\" ") + "(" + button.gameObject().name() + ")";
    const std::optional<ScreenRect> rect = rectOf(engine, runtime_.presses(), button.gameObject());
    if (!rect) {
        miss("the button " + what + " is pressable but not shown on the screen");
        // True even for a miss: the request has been dealt with, and the miss is kept for the
        // report.
        return true;
    }
    aimAt({Aim::Button, engine.handleOf(&button.gameObject()), "the button " + what, rect->center()});
    return true;
}

bool WindowHands::tap(TouchSelection& piece, Vec2 screenPoint) {
    aimAt({Aim::Piece, runtime_.engine().handleOf(&piece.gameObject()), piece.gameObject().name(),
           screenPoint});
    return true;
}

// The direction is kept twice: stick_ turns it into keys for walking, wanted_ feeds drivingKeys()
// while a car is active.
void WindowHands::hold(Vec2 axis) {
    wanted_ = axis;
    stick_.want(axis);
}

// The keys for a driven car this frame, against the window's steering as it is now.
Vec2 WindowHands::drivingKeys() {
    return KeyStick::drivingKeys(runtime_.engine().input().stick().x, wanted_, owedThrottle_, 1.0f / 60);
}

void WindowHands::closeAd() {
    const std::optional<ScreenRect> button = runtime_.adOverlay().closeButton();
    if (!button) return miss("the full-screen ad is up but its Close button was not drawn");
    Click click{Aim::Overlay, {}, "the ad's Close button", {}};
    // An overlay's rectangle is already in window units, so window is filled directly and aimAt
    // leaves out the conversion for this kind of aim.
    click.window = button->center();
    aimAt(click);
}

void WindowHands::answerConsent() {
    const std::optional<ScreenRect> button = runtime_.consentPanel().consentButton();
    if (!button) return miss("the consent form is up but its Consent button was not drawn");
    Click click{Aim::Overlay, {}, "the consent form's Consent button", {}};
    click.window = button->center();
    aimAt(click);
}

void WindowHands::aimAt(Click click) {
    // There is room for one click, and a new aim replaces the old. If the old one's button is
    // down, it is released at its own point first, so the game is not left with a held button.
    if (click_ && click_->down) pushMouse(*click_, false);  // a click on its way is let go
    if (click.aim != Aim::Overlay) click.window = toWindow(click.reference);
    click.window = {std::round(click.window.x), std::round(click.window.y)};
    // The point the window reports for these mouse coordinates, as DesktopInput maps them.
    click.reference = {click.window.x * ScreenRect::kReferenceWidth / static_cast<float>(runtime_.window().width()),
                       click.window.y * ScreenRect::kReferenceHeight / static_cast<float>(runtime_.window().height())};
    // The pointer moves there first, so the window (and its overlays) see
    // it over the point before the button goes down.
    SDL_WarpMouseInWindow(runtime_.window().sdl(), static_cast<int>(click.window.x), static_cast<int>(click.window.y));
    // At least one whole frame must pass with the pointer in place. Aimed while frame_ is 10, the
    // button can go down at the start of the runFrame that finds frame_ at 11.
    click.downFrame = frame_ + 1;
    click_ = std::move(click);
}

void WindowHands::checkLanding(const Click& click) {
    // Overlay buttons belong to no game object, so there is nothing in the UI to compare them
    // with.
    if (click.aim == Aim::Overlay) return;
    Engine& engine = runtime_.engine();
    const std::string at = " at " + where(click.reference);
    // While ImGui wants the mouse, something of its own lies under the pointer, so what the game
    // has at that point does not matter.
    if (ImGui::GetIO().WantCaptureMouse)
        return miss("the click on " + click.what + at + " lands on " +
                    (runtime_.adOverlay().covers() ? "the full-screen ad" : "an ad banner or a tool window over the game"));
    GameObject* pressed = runtime_.presses().pressableAt(engine, click.reference);
    // The target was kept as a handle, because the object may have been destroyed in the frames
    // since the aim.
    GameObject* target = engine.resolve(click.target);
    if (click.aim == Aim::Button) {
        // Reaching the right button is not a miss, but one drawn under something else is noted
        // separately, since a person could not have seen it to click it.
        if (pressed == target) {
            if (const GameObject* over = target ? drawnOver(engine, click.reference, *target) : nullptr)
                noteHidden("the click on " + click.what + at + " presses it, but it is drawn under " + over->name());
            return;
        }
        if (pressed) return miss("the click on " + click.what + at + " lands on the button " + pressed->name());
        return miss("the click on " + click.what + at + " is covered by " + nameOf(coverAt(engine, click.reference)));
    }
    // A piece in the world gets the tap if no button and no other UI takes it first, so these are
    // ruled out in that order before the piece itself is looked for.
    if (pressed) return miss("the tap on " + click.what + at + " lands on the button " + pressed->name());
    if (const GameObject* ui = uiHitAt(engine, click.reference).catcher)
        return miss("the tap on " + click.what + at + " lands on " + ui->name());
    TouchSelection* met = TouchSelection::at(engine, click.reference);
    if (!target || !met || &met->gameObject() != target)
        miss("the tap on " + click.what + at + " meets " + (met ? met->gameObject().name() : std::string("nothing")));
}

void WindowHands::advanceClick() {
    // Three conditions hold the click back: its frame has come, and a frame has been drawn since
    // the aim (seen), so the overlays have had a look at the pointer. With drawing every few
    // frames, seen is the one that takes longer.
    if (!click_ || frame_ < click_->downFrame || !click_->seen) return;
    if (!click_->down) {
        // Checked at the last moment and not when aiming, because the screen may have changed in
        // between.
        checkLanding(*click_);
        pushMouse(*click_, true);
        click_->down = true;
        return;
    }
    // Reached on the runFrame after the one that pressed, so the button is held for one frame; the
    // click is then forgotten, which frees the place for the next.
    pushMouse(*click_, false);
    click_.reset();
}

void WindowHands::noteHidden(const std::string& what) {
    // Recorded twice for two readers: notes_ is emptied by takeNotes() as the play goes on,
    // hidden_ keeps growing for the summary at the end and therefore carries the stage.
    notes_.push_back("the window's click went under a picture: " + what);
    hidden_.push_back("stage " + std::to_string(runtime_.engine().settings().getInt("Quest")) + ": " + what);
}

void WindowHands::miss(const std::string& what) {
    notes_.push_back("the window's click missed: " + what);
    misses_.push_back("stage " + std::to_string(runtime_.engine().settings().getInt("Quest")) + ": " + what);
}

void WindowHands::pushMouse(const Click& click, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.windowID = SDL_GetWindowID(runtime_.window().sdl());
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = static_cast<int>(click.window.x);
    event.button.y = static_cast<int>(click.window.y);
    SDL_PushEvent(&event);
}

void WindowHands::pushKey(int key, int scancode, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.windowID = SDL_GetWindowID(runtime_.window().sdl());
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = key;
    event.key.keysym.scancode = static_cast<SDL_Scancode>(scancode);
    SDL_PushEvent(&event);
}

void WindowHands::pushKeys(Vec2 direction) {
    // An event goes out when the wanted state differs from the held one, so a key kept down sends
    // one down event and later one up. Opposite keys are not held together, since a component
    // cannot be above and below zero at once.
    auto set = [this](bool& held, bool want, int key, int scancode) {
        if (held == want) return;
        held = want;
        pushKey(key, scancode, want);
    };
    set(up_, direction.y > 0, SDLK_w, SDL_SCANCODE_W);
    set(down_, direction.y < 0, SDLK_s, SDL_SCANCODE_S);
    set(left_, direction.x < 0, SDLK_a, SDL_SCANCODE_A);
    set(right_, direction.x > 0, SDLK_d, SDL_SCANCODE_D);
}

void WindowHands::runFrame() {
    advanceClick();
    // Taken on every frame, also while driving, when the result is not used.
    const Vec2 keys = stick_.next();
    if (CarController::activeVehicle(runtime_.engine())) {
        pushKeys(drivingKeys());
    } else {
        // Throttle still owed from driving is dropped, so it does not carry over into the next
        // car.
        owedThrottle_ = 0;
        pushKeys(keys);
    }
    // The events pushed above are waiting in SDL's queue by now, so this frame can read them.
    runtime_.frame();
    ++frame_;
    // Set after the frame, so it speaks of a frame that ran with the pointer already moved.
    if (click_ && runtime_.drewLastFrame()) click_->seen = true;
    if (!runtime_.running()) throw WindowClosed();
}

std::vector<std::string> WindowHands::takeNotes() {
    std::vector<std::string> out;
    // The swap hands over the notes and leaves the list empty, so each note is given out once.
    out.swap(notes_);
    return out;
}

}  // namespace bc::desktop
