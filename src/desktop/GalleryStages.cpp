// The stage part of the gallery: the window bot plays the stages while a
// StageViewWatch takes the pictures.
#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "bot/AutoplayCommand.h"
#include "bot/AutoplayOptions.h"
#include "bot/AutoplaySession.h"
#include "bot/AutoplayStage.h"
#include "desktop/DesktopRuntime.h"
#include "desktop/Gallery.h"
#include "desktop/StageViewWatch.h"
#include "desktop/WindowHands.h"

namespace bc::desktop {
namespace {

// Enough coins for every stage's purchases when a stage is played alone.
constexpr int kCoins = 1500;
// Frames not pictured are drawn only now and then (software GL is slow);
// a picture asked for is drawn in the next frame all the same.
constexpr int kDrawEvery = 4;

// The window's hands, with the watch looking after every frame.
class WatchedWindowHands final : public AutoplayHands {
public:
    WatchedWindowHands(WindowHands& hands, StageViewWatch& watch) : hands_(hands), watch_(watch) {}

    bool press(Button& button) override { return hands_.press(button); }
    bool tap(TouchSelection& piece, Vec2 screenPoint) override { return hands_.tap(piece, screenPoint); }
    void hold(Vec2 axis) override { hands_.hold(axis); }
    void closeAd() override { hands_.closeAd(); }
    void answerConsent() override { hands_.answerConsent(); }
    void runFrame() override {
        hands_.runFrame();
        watch_.afterFrame();
    }
    std::vector<std::string> takeNotes() override { return hands_.takeNotes(); }

private:
    WindowHands& hands_;
    StageViewWatch& watch_;
};

int play(DesktopRuntime& runtime, const GalleryOptions& options) {
    runtime.engine().settings().setInt("TotalScore", kCoins);
    WindowHands window(runtime);
    StageViewWatch watch(runtime.engine(), options.folder);
    WatchedWindowHands hands(window, watch);
    std::ostringstream playByPlay;
    AutoplaySession session(runtime.engine(), playByPlay, hands);
    AutoplayOptions stages;
    stages.stages = true;
    stages.first = options.first;
    stages.last = options.last;
    int failed = 0;
    auto afterStage = [&](const StageResult& result) {
        std::printf("gallery: stage %d: %s\n", result.stage, result.outcome.c_str());
        if (!result.succeeded()) {
            ++failed;
            return;
        }
        watch.success(result.stage);
        do hands.runFrame();
        while (!runtime.drewLastFrame());
    };
    try {
        playAutoplay(session, stages, playByPlay, afterStage);
    } catch (const WindowClosed& closed) {
        std::fprintf(stderr, "brindlecove gallery: %s\n", closed.what());
        return 1;
    }
    const std::string indexPath = options.folder + "/stage-views.txt";
    std::ofstream index(indexPath);
    index << watch.index();
    if (!index.flush()) {
        std::fprintf(stderr, "brindlecove: cannot write %s\n", indexPath.c_str());
        return 1;
    }
    for (const StageView& view : watch.views())
        if (!view.file.empty() && !std::filesystem::exists(std::filesystem::path(options.folder) / view.file)) {
            std::fprintf(stderr, "brindlecove: cannot write %s/%s\n", options.folder.c_str(), view.file.c_str());
            failed = true;
        }
    std::printf("gallery: %zu stage views written to %s\n", watch.views().size(), options.folder.c_str());
    return failed == 0 ? 0 : 1;
}

}  // namespace

int runStageViews(const GalleryOptions& options, DesktopOptions game) {
    game.storePath.clear();
    game.storeInMemory = true;
    game.fixedStep = true;
    game.drawEvery = kDrawEvery;
    game.quality = options.quality;
    DesktopRuntime runtime(game);
    if (!runtime.open()) return kDesktopNoDisplay;
    return play(runtime, options);
}

}  // namespace bc::desktop
