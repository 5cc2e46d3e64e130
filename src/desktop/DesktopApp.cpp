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

// Why the video SDL has just started shows no window, or empty when it
// does. SDL falls back to an invisible offscreen driver when it cannot reach
// the display (a loaded X server now and then refuses a connection); that is
// no display for a player, so it counts only when asked for by name.
std::string invisibleDriver() {
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool invisible = driver && (!std::strcmp(driver, "offscreen") || !std::strcmp(driver, "dummy"));
    const bool asked = isSet("SDL_VIDEODRIVER") && driver && std::strstr(std::getenv("SDL_VIDEODRIVER"), driver);
    if (!invisible || asked) return {};
    return isSet("DISPLAY") ? std::string("cannot open the display ") + std::getenv("DISPLAY")
                            : std::string("only the ") + driver + " video driver is available";
}

std::string noDisplaySet() {
    if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY") && !isSet("SDL_VIDEODRIVER"))
        return "neither DISPLAY nor WAYLAND_DISPLAY is set";
    return {};
}

std::string displayProblem() {
    if (std::string problem = noDisplaySet(); !problem.empty()) return problem;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return SDL_GetError();
    std::string problem = invisibleDriver();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return problem;
}

}  // namespace

bool desktopAvailable() { return displayProblem().empty(); }

std::string startDisplay() {
    if (std::string problem = noDisplaySet(); !problem.empty()) return problem;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return SDL_GetError();
    // The check is of this start, the one the window opens on: a display
    // reached a moment ago may refuse this connection.
    std::string problem = invisibleDriver();
    if (!problem.empty()) SDL_Quit();
    return problem;
}

int runDesktop(const DesktopOptions& options) {
    DesktopApp app(options);
    return app.run();
}

DesktopApp::DesktopApp(DesktopOptions options) : options_(std::move(options)) {}

DesktopApp::~DesktopApp() = default;

int DesktopApp::run() {
    if (std::string problem = startDisplay(); !problem.empty()) {
        std::fprintf(stderr, "brindlecove: no display: %s\n", problem.c_str());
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
