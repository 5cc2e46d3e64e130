#include "desktop/DesktopApp.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "desktop/DesktopRuntime.h"

namespace bc {
namespace {

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// Why no window can be opened, or empty when one can. SDL falls back to an
// invisible offscreen driver when it finds no display; that is no display
// for a player, so it counts only when asked for by name.
std::string displayProblem() {
    if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY") && !isSet("SDL_VIDEODRIVER"))
        return "neither DISPLAY nor WAYLAND_DISPLAY is set";
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return SDL_GetError();
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool invisible = driver && (!std::strcmp(driver, "offscreen") || !std::strcmp(driver, "dummy"));
    const bool asked = isSet("SDL_VIDEODRIVER") && driver && std::strstr(std::getenv("SDL_VIDEODRIVER"), driver);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (invisible && !asked)
        return isSet("DISPLAY") ? std::string("cannot open the display ") + std::getenv("DISPLAY")
                                : std::string("only the ") + driver + " video driver is available";
    return {};
}

}  // namespace

bool desktopAvailable() { return displayProblem().empty(); }

int runDesktop(const DesktopOptions& options) {
    DesktopApp app(options);
    return app.run();
}

DesktopApp::DesktopApp(DesktopOptions options) : options_(std::move(options)) {}

DesktopApp::~DesktopApp() = default;

int DesktopApp::run() {
    if (std::string problem = displayProblem(); !problem.empty()) {
        std::fprintf(stderr, "brindlecove: no display: %s\n", problem.c_str());
        return kDesktopNoDisplay;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "brindlecove: no display: %s\n", SDL_GetError());
        return kDesktopNoDisplay;
    }
    int code = 0;
    {
        desktop::DesktopRuntime runtime(options_);
        code = runtime.run();
    }
    SDL_Quit();
    return code;
}

}  // namespace bc
