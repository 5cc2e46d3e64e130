/*
 * Runs the game's desktop loop between SDL's start and SDL_Quit and returns the loop's exit code,
 * or kDesktopNoDisplay when SDL cannot start video and events.
 */
#include "app/desktop/DesktopApp.h"

#include <SDL.h>

#include <cstdio>

#include "app/desktop/DesktopRuntime.h"

namespace bc {

bool desktopAvailable() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return true;
}

int runDesktop(const DesktopOptions& options) {
    DesktopApp app(options);
    return app.run();
}

DesktopApp::DesktopApp(DesktopOptions options) : options_(std::move(options)) {}

DesktopApp::~DesktopApp() = default;

int DesktopApp::run() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "brindlecove: no display: %s\n", SDL_GetError());
        return kDesktopNoDisplay;
    }
    int code = 0;
    {
        // The inner scope destroys the runtime before SDL_Quit, while SDL is still up.
        desktop::DesktopRuntime runtime(options_);
        code = runtime.run();
    }
    SDL_Quit();
    return code;
}

}  // namespace bc
