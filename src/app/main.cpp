// brindlecove: the game in a window, or headless through the driver.
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "launch/AppOptions.h"
#include "bot/AutoplayCommand.h"
#include "driver/DriveCommand.h"
#include "launch/GameSetup.h"
#include "platform/Engine.h"

#ifdef BC_DESKTOP
#include "bot/AutoplayOptions.h"
#include "desktop/DesktopApp.h"
#include "desktop/Gallery.h"
#include "desktop/WindowAutoplay.h"
#include "desktop/WindowCheck.h"
#include "director/GameManager.h"
#include "launch/WindowConventions.h"
#endif

namespace {

// Without a display the story cannot be shown, so the bot plays it headless
// and prints what happens. It plays on a fresh store of its own: the
// player's saved progress is left as it is.
int runHeadlessInstead(const char* why) {
    std::fprintf(stderr, "brindlecove: %s; the bot plays the story headless instead.\n", why);
    return bc::runAutoplay({}, std::cout, std::cerr);
}

#ifdef BC_DESKTOP
// The game in the window: its scenes and services, and when its stick is shown.
bc::DesktopOptions gameInWindow() {
    bc::DesktopOptions desktop;
    desktop.setup = [](bc::Engine& engine) { bc::setUpGame(engine); };
    // In the game scene the keys push the stick only while the director
    // shows it (not under the instruction panel, not in a cutscene); other
    // scenes have no stick to hide.
    desktop.stickShown = [](bc::Engine& engine) {
        const GameManager* director = engine.findObjectOfType<GameManager>();
        return !director || (director->joystick && director->joystick->activeInHierarchy());
    };
    desktop.stickKnob = [](bc::Engine& engine) { return bc::stickKnobOf(engine); };
    desktop.holdRun = [](bc::Engine& engine, bool held) { bc::holdRunButton(engine, held); };
    desktop.back = [](bc::Engine& engine) { return bc::goBack(engine); };
    desktop.focusLost = [](bc::Engine& engine) { return bc::pauseForFocusLoss(engine); };
    return desktop;
}
#endif

int runWindow(const bc::AppOptions& options) {
#ifdef BC_DESKTOP
    // A run for a fixed number of frames or a screenshot is a script's: it
    // wants the window, so it gets the failure (exit 3) and may try again.
    // The window's own start is the display's one test (a probe before it
    // would reset an X server without other clients as it left).
    const bool scripted = options.frames > 0 || !options.screenshotPath.empty();
    bc::DesktopOptions desktop = gameInWindow();
    desktop.scene = options.scene.empty() ? "Boot" : options.scene;
    desktop.storePath = options.storePath;
    desktop.frames = options.frames;
    desktop.screenshotPath = options.screenshotPath;
    desktop.reportTiming = options.timing;
    desktop.quality = options.quality;
    int code = bc::runDesktop(desktop);
    if (code == bc::kDesktopNoDisplay && !scripted) return runHeadlessInstead("no window could be opened");
    return code;
#else
    (void)options;
    return runHeadlessInstead("this build has no window front-end");
#endif
}

#ifdef BC_DESKTOP
// `brindlecove window-check FILE [--store FILE] [--quality Q] [--size WxH]`: a scenario played in the window.
int runWindowCheckCommand(int argc, char** argv) {
    bc::DesktopOptions desktop = gameInWindow();
    std::string file;
    bool bad = false;
    for (int i = 2; i < argc && !bad; ++i) {
        const bool valued = i + 1 < argc;
        if (std::strcmp(argv[i], "--store") == 0 && valued) {
            desktop.storePath = argv[++i];
        } else if (std::strcmp(argv[i], "--quality") == 0 && valued) {
            desktop.quality = argv[++i];
        } else if (std::strcmp(argv[i], "--size") == 0 && valued) {
            const std::optional<bc::WindowSize> size = bc::parseWindowSize(argv[++i]);
            bad = !size;
            if (size) {
                desktop.width = size->width;
                desktop.height = size->height;
            }
        } else {
            bad = !file.empty();
            file = argv[i];
        }
    }
    if (bad || file.empty()) {
        std::fprintf(stderr, "usage: brindlecove window-check FILE [--store FILE] [--quality low|medium|high] [--size WxH]\n");
        return 2;
    }
    return bc::runWindowCheck(file, desktop, std::cout, std::cerr);
}
#endif

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "drive") == 0) return bc::runDriveCommand(argc, argv);
#ifdef BC_DESKTOP
    if (argc >= 2 && std::strcmp(argv[1], "window-check") == 0) return runWindowCheckCommand(argc, argv);
#endif
    if (argc >= 2 && std::strcmp(argv[1], "autoplay") == 0) {
#ifdef BC_DESKTOP
        return bc::runAutoplayCommand(argc, argv, [](const bc::AutoplayOptions& o, std::ostream& out, std::ostream& err) {
            return bc::runWindowAutoplay(o, gameInWindow(), out, err);
        });
#else
        return bc::runAutoplayCommand(argc, argv);
#endif
    }
    if (argc >= 2 && std::strcmp(argv[1], "gallery") == 0) {
#ifdef BC_DESKTOP
        std::string error;
        const auto gallery = bc::desktop::parseGalleryOptions({argv + 2, argv + argc}, error);
        if (!gallery) {
            std::fprintf(stderr, "brindlecove gallery: %s\nusage: brindlecove gallery DIR [--models] [--stages A-B] [--quality low|medium|high]\n", error.c_str());
            return 2;
        }
        return bc::desktop::runGallery(*gallery, gameInWindow());
#else
        std::fprintf(stderr, "brindlecove: this build has no window front-end for the gallery\n");
        return 3;
#endif
    }
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = bc::parseAppOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "brindlecove: %s\n%s", error.c_str(), bc::appUsage());
        return 2;
    }
    if (options->help) {
        std::fputs(bc::appUsage(), stdout);
        return 0;
    }
    return runWindow(*options);
}
