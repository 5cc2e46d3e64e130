/*
 * Maps window keys and focus changes onto the game's own buttons and toggle. Buttons are found by
 * the name of the operation they run first, searching from the top of the draw order down, so what
 * covers the screen answers before what lies under it. Objects are looked up afresh on each call,
 * and no pointer is kept across a scene change.
 */
#include "launch/WindowConventions.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "director/GameManager.h"
#include "frontend/mainmenu.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiDrawOrder.h"

namespace bc {
namespace {

GameManager* directorOf(Engine& engine) { return engine.findObjectOfType<GameManager>(); }

// The operations of the buttons that close what they sit on.
constexpr std::string_view kClosers[] = {
    "noexit",       "CloseSetting",    "CloseReset",      "HideRateus", "OnBoardingMoff", "OnBoardingInoff",
    "OnBoardingCroff", "close", "infoOk", "Resume",  "NoUnLock",       "CloseEditPanel",
    "StartOk",      "Back",            "ingameBack",      "BackToInApp"};

// The operation a button runs first, without its class or argument
// ("Resume" of "GameManager.Resume", "close" of "TimedRewardClaimed.close").
std::string_view operationOf(const Button& button) {
    // A button without bindings gives an empty name, which matches no operation asked for here.
    if (button.bindings().empty()) return {};
    std::string_view d = button.bindings().front().description();
    // The argument goes first, so a dot inside it cannot be taken for the one before the
    // operation: "X.Load(a.b)" becomes "X.Load", then "Load".
    d = d.substr(0, d.find('('));
    if (const auto dot = d.rfind('.'); dot != std::string_view::npos) d = d.substr(dot + 1);
    return d;
}

// The top-most pressable button (last in the UI's draw order) whose
// operation passes `wanted`.
template <class Wanted>
Button* topButton(Engine& engine, Wanted wanted) {
    const std::vector<UiElement> order = uiDrawOrder(engine);
    // The last element drawn lies on top, so the walk runs backwards and the first match wins.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Button* button = it->object->getComponent<Button>();
        if (button && button->enabled() && it->interactable && button->isPressable() && wanted(operationOf(*button)))
            return button;
    }
    return nullptr;
}

Button* buttonFor(Engine& engine, std::string_view operation) {
    return topButton(engine, [&](std::string_view op) { return op == operation; });
}

bool scriptAnswersEscape(Engine& engine) {
    for (const char* type : {"PrivacyPolicy", "gameplay"}) {
        // A failed lookup passes through the cast as null and is skipped.
        const auto* script = dynamic_cast<const Behaviour*>(engine.findComponentByTypeName(type, false));
        if (script && script->isActiveAndEnabled()) return true;
    }
    return false;
}

}  // namespace

const GameObject* stickKnobOf(Engine& engine) {
    const GameManager* director = directorOf(engine);
    if (!director || !director->joystick) return nullptr;
    // The knob sits three levels down, along the first child each time; a missing level gives
    // null.
    const GameObject* knob = director->joystick->child(0);
    knob = knob ? knob->child(0) : nullptr;
    return knob ? knob->child(0) : nullptr;
}

void holdRunButton(Engine& engine, bool held) {
    GameManager* director = directorOf(engine);
    Toggle* run = director && director->joystick ? director->joystick->getComponentInChildren<Toggle>() : nullptr;
    // Nothing happens when the toggle already has the wanted state, so repeated calls with the
    // same value are harmless.
    if (!run || run->isOn() == held) return;
    // Only pressing needs a pressable toggle; a release goes through regardless, or the run could
    // stick on.
    if (held && !run->isPressable()) return;
    run->setIsOn(held);
}

bool goBack(Engine& engine) {
    if (scriptAnswersEscape(engine)) return false;
    // The closers share one search, so the draw order decides between two open panels, not the
    // order of the list.
    Button* close = topButton(engine, [](std::string_view op) {
        return std::find(std::begin(kClosers), std::end(kClosers), op) != std::end(kClosers);
    });
    // Pausing comes after the closers: with the pause panel open its Resume is found first, so
    // Escape closes the panel again.
    if (!close) close = buttonFor(engine, "PauseMenue");
    if (!close) close = buttonFor(engine, "Exiitscreen");
    if (close) return close->click();
    // The menu's own quit button is off during a run's first visit; the
    // quit dialog still opens, as the phone's back button opens it.
    auto* menu = engine.findObjectOfType<mainmenu>();
    // This fallback needs the menu panel in view and the quit dialog still closed.
    if (!menu || !menu->MainMenu || !menu->MainMenu->activeInHierarchy() || !menu->exitScreen ||
        menu->exitScreen->activeInHierarchy())
        return false;
    menu->Exiitscreen();
    return true;
}

bool pauseForFocusLoss(Engine& engine) {
    const GameManager* director = directorOf(engine);
    // An open pause panel ends the call before a pause button under it could be clicked again.
    if (!director || (director->pause && director->pause->activeInHierarchy())) return false;
    Button* pause = buttonFor(engine, "PauseMenue");
    return pause && pause->click();
}

}  // namespace bc
