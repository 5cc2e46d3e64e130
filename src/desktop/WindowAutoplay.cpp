/*
 * Runs the autoplay bot in a real desktop window. The options are folded into the desktop set-up,
 * the display is started, and a runtime is opened whose WindowHands act for the bot's session.
 * After the play, the clicks that missed or went under a picture are listed from the hands'
 * records. The runtime has to be gone before SDL is shut down.
 */
#include "desktop/WindowAutoplay.h"

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <ostream>

#include "bot/AutoplayCommand.h"
#include "bot/AutoplayOptions.h"
#include "bot/AutoplaySession.h"
#include "bot/AutoplayStage.h"
#include "desktop/DesktopRuntime.h"
#include "desktop/WindowHands.h"

namespace bc {
namespace {

// The number is padded to two digits: stage 7 gives stage-07.png, stage 12 gives stage-12.png.
std::string stagePicture(const std::string& folder, int stage) {
    char name[32];
    std::snprintf(name, sizeof name, "stage-%02d.png", stage);
    return (std::filesystem::path(folder) / name).string();
}

// A picture of the success panel: asked for, then one drawn frame more.
void takePicture(desktop::DesktopRuntime& runtime, desktop::WindowHands& hands, const std::string& path) {
    runtime.engine().screenshots().capture(path);
    // With drawEvery set, a frame may pass without being drawn, so frames run until one is. The
    // first runs before the test, because drewLastFrame() still speaks of the frame before the
    // request.
    do hands.runFrame();
    while (!runtime.drewLastFrame());
}

int play(desktop::DesktopRuntime& runtime, const AutoplayOptions& options, std::ostream& out, std::ostream& err) {
    desktop::WindowHands hands(runtime);
    AutoplaySession session(runtime.engine(), out, hands);
    session.observer().echoLog(options.log);
    auto afterStage = [&](const StageResult& result) {
        if (options.screenshotsDir.empty() || !result.succeeded()) return;
        takePicture(runtime, hands, stagePicture(options.screenshotsDir, result.stage));
    };
    int code = 1;
    try {
        code = playAutoplay(session, options, out, afterStage);
    } catch (const desktop::WindowClosed& closed) {
        // WindowHands::runFrame throws this once the runtime stops running, which ends the play
        // from whatever depth it was in; the lists of clicks are then not printed.
        err << "brindlecove autoplay: " << closed.what() << '\n';
        return 1;
    }
    out << "window clicks that missed: " << hands.misses().size() << '\n';
    for (const std::string& miss : hands.misses()) out << "  " << miss << '\n';
    out << "window presses of buttons drawn under a picture: " << hands.hidden().size() << '\n';
    for (const std::string& press : hands.hidden()) out << "  " << press << '\n';
    return code;
}

}  // namespace

int runWindowAutoplay(const AutoplayOptions& options, DesktopOptions desktop, std::ostream& out, std::ostream& err) {
    if (!options.screenshotsDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(options.screenshotsDir, ec);
        if (ec) {
            err << "brindlecove autoplay: cannot make " << options.screenshotsDir << ": " << ec.message() << '\n';
            return 2;
        }
    }
    desktop.storePath = options.storePath;
    desktop.storeInMemory = true;
    desktop.fixedStep = true;
    desktop.drawEvery = options.drawEvery;
    if (!options.quality.empty()) desktop.quality = options.quality;
    // The width decides for both sizes: without one, the set-up's own width and height stay.
    if (options.width > 0) {
        desktop.width = options.width;
        desktop.height = options.height;
    }
    if (const std::string problem = startDisplay(); !problem.empty()) {
        err << "brindlecove autoplay: no display: " << problem << '\n';
        return kDesktopNoDisplay;
    }
    // Stays the exit status when the runtime cannot be opened.
    int code = kDesktopNoDisplay;
    {
        // The inner block destroys the runtime, with its window and context, before SDL_Quit.
        desktop::DesktopRuntime runtime(desktop);
        if (runtime.open()) code = play(runtime, options, out, err);
    }
    SDL_Quit();
    return code;
}

}  // namespace bc
