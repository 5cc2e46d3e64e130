// Presses in the game window, made as a person makes them: the window's own
// mouse events, through WindowHands. Needs a display (the test script runs
// it on a virtual X server); without one it exits 77 (skipped).
#include <SDL.h>

#include <cstdio>
#include <functional>
#include <string>

#include "desktop/DesktopApp.h"
#include "desktop/DesktopRuntime.h"
#include "desktop/WindowHands.h"
#include "director/GameManager.h"
#include "launch/GameSetup.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiRect.h"

namespace {

int failures = 0;

void expect(bool ok, const std::string& what) {
    std::printf("%s: %s\n", ok ? "ok" : "FAIL", what.c_str());
    if (!ok) ++failures;
}

// Runs frames until the condition holds, at most `frames` of them.
bool runUntil(bc::desktop::WindowHands& hands, const std::function<bool()>& condition, int frames) {
    for (int i = 0; i < frames; ++i) {
        if (condition()) return true;
        hands.runFrame();
    }
    return condition();
}

void pushButton(const bc::desktop::DesktopRuntime& runtime, bool down, int x, int y) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.windowID = SDL_GetWindowID(runtime.window().sdl());
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
}

// A quick hand: the pointer goes to the point and presses there within one
// frame (as on a slow machine, where a whole move and a click fall into one
// frame), then lets go in the next.
void quickClick(bc::desktop::DesktopRuntime& runtime, bc::desktop::WindowHands& hands, bc::Vec2 at) {
    const int x = static_cast<int>(at.x * runtime.window().width() / bc::ScreenRect::kReferenceWidth);
    const int y = static_cast<int>(at.y * runtime.window().height() / bc::ScreenRect::kReferenceHeight);
    SDL_WarpMouseInWindow(runtime.window().sdl(), x, y);
    pushButton(runtime, true, x, y);
    hands.runFrame();
    pushButton(runtime, false, x, y);
    hands.runFrame();
}

// One click on the named button, and the frames it takes to land.
bool click(bc::Engine& engine, bc::desktop::WindowHands& hands, const std::string& name) {
    bc::GameObject* o = engine.findAnyByName(name);
    bc::Button* button = o ? o->getComponent<bc::Button>() : nullptr;
    if (!button) return false;
    const std::size_t missed = hands.misses().size();
    hands.press(*button);
    for (int i = 0; i < 8; ++i) hands.runFrame();
    for (std::size_t i = missed; i < hands.misses().size(); ++i) std::printf("  %s\n", hands.misses()[i].c_str());
    return hands.misses().size() == missed;
}

// The pause panel's Home takes the player to the menu at the first click.
void homeFromThePausePanel() {
    bc::DesktopOptions options;
    options.storeInMemory = true;
    options.fixedStep = true;
    options.setup = [](bc::Engine& engine) {
        bc::setUpGame(engine);
        engine.settings().setInt("Quest", 2);
        engine.settings().setInt("Tutorial", 1);
    };
    bc::desktop::DesktopRuntime runtime(options);
    if (!runtime.open()) {
        std::printf("SKIP: no window\n");
        std::exit(77);
    }
    bc::desktop::WindowHands hands(runtime);
    bc::Engine& engine = runtime.engine();
    // From the boot scene, as the app starts: the ad services come up there.
    if (!engine.loadSceneNow("Boot")) return expect(false, "the boot scene loads");
    runUntil(hands, [&] { return engine.scenes().currentScene() == "MainMenu"; }, 600);
    if (!engine.loadSceneNow("MainScene")) return expect(false, "the game scene loads");
    GameManager* found = engine.findObjectOfType<GameManager>();
    if (!found) {
        expect(false, "the game scene has its director (scene " + engine.scenes().currentScene() + ")");
        return;
    }
    GameManager& director = *found;
    director.StartFunction();
    hands.runFrame();
    director.StartOk();
    for (int i = 0; i < 30; ++i) hands.runFrame();
    if (director.RateusCanvas->activeInHierarchy()) director.HideRateus();  // the rate-us offer of the stage's start
    for (int tries = 0; tries < 3 && runtime.adOverlay().covers(); ++tries) {
        hands.closeAd();
        for (int i = 0; i < 8; ++i) hands.runFrame();
    }

    expect(click(engine, hands, "pausebutton"), "the click on the pause button lands");
    expect(director.pause->activeInHierarchy(), "the pause panel is up");
    // The pointer rests where the pause button was, under the ad shown
    // with the panel, then goes to Home and clicks at once.
    for (int i = 0; i < 4; ++i) hands.runFrame();
    quickClick(runtime, hands, bc::UiRect::rectOf(*engine.findAnyByName("pause home")).center());
    expect(runUntil(hands, [&] { return engine.scenes().currentScene() == "MainMenu"; }, 30),
           "the first click on Home opens the menu (now in " + engine.scenes().currentScene() + ")");
}

}  // namespace

int main() {
    // The script skips where there is no X server; one that refused this
    // connection (3) is tried again.
    if (const std::string problem = bc::startDisplay(); !problem.empty()) {
        std::printf("no display: %s\n", problem.c_str());
        return bc::kDesktopNoDisplay;
    }
    homeFromThePausePanel();
    SDL_Quit();
    return failures == 0 ? 0 : 1;
}
