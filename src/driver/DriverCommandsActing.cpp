// Acting: call, press, tap, touch, release, key, stick, place.
#include "driver/DriverCommands.h"
#include "driver/DriverLimits.h"
#include "driver/EngineCommandHandler.h"

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/Engine.h"
#include "platform/ui/Toggle.h"
#include "platform/TouchSelection.h"
#include "platform/ui/UiHitTest.h"
#include "platform/ui/UiSnapshot.h"

#include <algorithm>
#include <climits>
#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace bc {

namespace {

// Coordinates beyond this are typos, not places in a scene.
constexpr double kMaxCoordinate = 1e6;

Response call(const DriverCommand& c) {
    c.requireArgs(1, 2, "call Class.Operation [INT]");
    Ref ref = c.ref(0);
    if (ref.kind != Ref::Kind::ClassField || ref.path.size() != 1 || ref.path[0].index || !ref.children.empty())
        c.fail("call: expected Class.Operation, got " + c.arg(0));
    std::optional<int> argument;
    if (c.argCount() == 2) argument = static_cast<int>(c.integer(1, INT_MIN, INT_MAX, "argument"));
    const std::string& opName = ref.path[0].field;
    Component& target = c.refs().component(ref.className, ref.toString());
    const Operation* op = findOperation(target.operations(), opName);
    std::string what = ref.className + "." + opName;
    if (!op) c.fail("unknown operation: " + what);
    if (op->takesInt && !argument) c.fail(what + " takes an int argument (usage: call " + what + " N)");
    if (!op->takesInt && argument) c.fail(what + " takes no argument");
    try {
        op->invoke(target, argument.value_or(0));
    } catch (const std::exception& e) {
        c.engine().log().error(what + " failed: " + e.what());
        c.fail(what + " failed: " + e.what());
    }
    return Response::success();
}

// Why a button (or toggle) on `object` cannot be pressed, in the order a
// player would notice it; empty when it can. A control on the screen's UI
// is judged by the UI snapshot the window and the bot read (shown on the
// screen, its canvas groups' locks); one on a canvas in the world by its
// own object. Something drawn over it does not refuse the press (`reachable`
// says whether a touch would land on it).
template <class Control>
std::string whyNotPressable(const Engine& engine, const GameObject& object, const Control& control, bool bound) {
    if (object.isDestroyed() || control.isPendingDestroy()) return "has been destroyed";
    if (!Canvas::isShown(object)) return "is not shown";
    if (!control.enabled()) return "is disabled";
    const UiElement* element = uiSnapshot(engine).elementOf(object);
    const bool unlocked = element ? element->interactable : CanvasGroup::allowsInteraction(object);
    if (!control.interactable() || !unlocked) return "is not interactable";
    if (!bound) return "is not bound to anything";
    return {};
}

// The button or toggle on the object; fails with "has no button".
struct Pressable {
    Button* button = nullptr;
    Toggle* toggle = nullptr;
    const Component& control() const { return button ? static_cast<const Component&>(*button) : *toggle; }
};
Pressable pressableOn(const DriverCommand& c, GameObject& o, const char* what) {
    if (Button* b = o.getComponent<Button>()) return {b, nullptr};
    if (Toggle* t = o.getComponent<Toggle>()) return {nullptr, t};
    c.fail(std::string(what) + ": " + c.arg(0) + " has no button");
}

Response press(const DriverCommand& c) {
    c.requireArgs(1, 1, "press REF");
    GameObject& o = c.object(0);
    std::string why;
    bool clicked = false;
    if (Button* b = o.getComponent<Button>()) {
        why = whyNotPressable(c.engine(), o, *b, b->isBound());
        clicked = why.empty() && b->click();
    } else if (Toggle* t = o.getComponent<Toggle>()) {
        why = whyNotPressable(c.engine(), o, *t, true);
        clicked = why.empty() && t->click();
    } else {
        why = "has no button";
    }
    if (!clicked) c.fail("not pressable: " + c.arg(0) + " " + (why.empty() ? std::string("refused the click") : why));
    return Response::success();
}

// Where a finger may land on a control: its middle first, then halfway
// towards each corner, as a player presses what is left in sight of a
// button that something covers in part.
std::vector<Vec2> pressPoints(const ScreenRect& r) {
    const Vec2 mid = r.center();
    const Vec2 half{r.width * 0.25f, r.height * 0.25f};
    return {mid, mid - half, mid + Vec2{half.x, -half.y}, mid + Vec2{-half.x, half.y}, mid + half};
}

// Whether a touch at the control on the screen's UI lands on it, by the hit
// test of the window and the bot; a control on a canvas in the world is
// reached where its label shows, so there it is whether it can be pressed.
Response reachable(const DriverCommand& c) {
    c.requireArgs(1, 1, "reachable REF");
    GameObject& o = c.object(0);
    const Pressable p = pressableOn(c, o, "reachable");
    const bool pressable = p.button ? p.button->isPressable() : p.toggle->isPressable();
    const UiSnapshot& ui = uiSnapshot(c.engine());
    const UiElement* element = ui.elementOf(o);
    if (!pressable || !element) return Response::success(pressable);
    for (Vec2 point : pressPoints(element->rect)) {
        const UiHit hit = uiHitAt(ui.elements(), point);
        if (hit.button == p.button && hit.toggle == p.toggle && element->rect.contains(point)) return Response::success(true);
    }
    return Response::success(false);
}

Response tap(const DriverCommand& c) {
    c.requireArgs(1, 1, "tap REF");
    GameObject& o = c.object(0);
    TouchSelection* s = o.getComponent<TouchSelection>();
    std::string why;
    if (!s) why = "has no touch selection";
    else if (!o.activeInHierarchy()) why = "is not shown";
    else if (!s->enabled()) why = "has its touch selection disabled";
    else if (s->bindings().empty()) why = "is not bound to anything";
    if (why.empty() && !s->select()) why = "refused the touch";
    if (!why.empty()) c.fail("not tappable: " + c.arg(0) + " " + why);
    return Response::success();
}

Response touch(const DriverCommand& c) {
    c.requireArgs(2, 2, "touch X Y");
    double x = c.number(0, 0, kScreenWidth, "x");
    double y = c.number(1, 0, kScreenHeight, "y");
    c.engine().input().setTouch(0, Vec2(static_cast<float>(x), static_cast<float>(y)));
    return Response::success();
}

Response release(const DriverCommand& c) {
    c.requireArgs(0, 0, "release");
    c.engine().input().releaseTouch(0);
    return Response::success();
}

bool isKeyName(const std::string& name) {
    return !name.empty() && name.size() <= 32 && std::all_of(name.begin(), name.end(), [](char ch) {
        return (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '_';
    });
}

Response key(const DriverCommand& c) {
    c.requireArgs(1, 1, "key NAME");
    const std::string& name = c.arg(0);
    if (!isKeyName(name)) c.fail("key: bad key name '" + name + "' (expected a lower-case name such as escape or f9)");
    c.engine().input().pressKey(name);
    c.engine().step();
    return Response::success();
}

Response stick(const DriverCommand& c) {
    c.requireArgs(2, 2, "stick X Y");
    double x = std::clamp(c.number(0, -kMaxCoordinate, kMaxCoordinate, "x"), -1.0, 1.0);
    double y = std::clamp(c.number(1, -kMaxCoordinate, kMaxCoordinate, "y"), -1.0, 1.0);
    c.engine().input().setStick(Vec2(static_cast<float>(x), static_cast<float>(y)));
    return Response::success();
}

Response place(const DriverCommand& c) {
    c.requireArgs(4, 4, "place REF X Y Z");
    Vec3 p;
    for (int i = 0; i < 3; ++i) {
        const char* axis[] = {"x", "y", "z"};
        p[i] = static_cast<float>(c.number(static_cast<std::size_t>(i) + 1, -kMaxCoordinate, kMaxCoordinate, axis[i]));
    }
    GameObject& o = c.object(0);
    if (o.isDestroyed()) c.fail("place: " + c.arg(0) + " has been destroyed");
    o.transform().setPosition(p);
    return Response::success();
}

}  // namespace

void registerActingCommands(EngineCommandHandler& handler) {
    handler.registerCommand("call", call);
    handler.registerCommand("press", press);
    handler.registerCommand("reachable", reachable);
    handler.registerCommand("tap", tap);
    handler.registerCommand("touch", touch);
    handler.registerCommand("release", release);
    handler.registerCommand("key", key);
    handler.registerCommand("stick", stick);
    handler.registerCommand("place", place);
}

}  // namespace bc
