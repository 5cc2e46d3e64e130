// The game on a web page: the window front-end on the page's canvas (SDL2
// over WebGL2), one frame per animation frame of the browser.
#include <SDL.h>
#include <emscripten.h>

#include <cstdio>

#include "desktop/DesktopRuntime.h"
#include "director/GameManager.h"
#include "launch/GameSetup.h"
#include "web/PageProbe.h"

extern "C" void bc_keep_sound_helpers();  // sound_library.js

namespace {

// The page shows these (see shell.html); plain lines on the console besides.
EM_JS(void, bc_page_failed, (const char* why), { if (Module.bcFailed) Module.bcFailed(UTF8ToString(why)); });
EM_JS(void, bc_page_started, (), { if (Module.bcStarted) Module.bcStarted(); });
EM_JS(void, bc_page_frame, (), { if (Module.bcFrame) Module.bcFrame(); });

bc::DesktopOptions gameOnPage() {
    bc::DesktopOptions options;
    options.scene = "Boot";
    options.pacedByHost = true;
    // The page's probe reports the frame times (the window keeps them only
    // with --timing; both keep a bounded number).
    options.reportTiming = true;
    options.setup = [](bc::Engine& engine) { bc::setUpGame(engine); };
    // As in the window: the stick takes fingers only while the director
    // shows it.
    options.stickShown = [](bc::Engine& engine) {
        const GameManager* director = engine.findObjectOfType<GameManager>();
        return !director || (director->joystick && director->joystick->activeInHierarchy());
    };
    return options;
}

bc::desktop::DesktopRuntime* runtime = nullptr;

void frame() {
    if (!runtime->running()) return;
    runtime->frame();
    bc_page_frame();
}

}  // namespace

int main() {
    bc_keep_sound_helpers();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        bc_page_failed(SDL_GetError());
        return 1;
    }
    runtime = new bc::desktop::DesktopRuntime(gameOnPage());
    if (!runtime->open()) {
        bc_page_failed("This browser cannot draw the game: it needs WebGL2.");
        return 1;
    }
    if (!runtime->engine().loadSceneNow("Boot")) {
        bc_page_failed("The game could not start (see the console).");
        return 1;
    }
    bc::web::setProbedRuntime(runtime);
    bc_page_started();
    emscripten_set_main_loop(frame, 0, 1);
    return 0;
}
