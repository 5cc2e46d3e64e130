/*
 * Turns the autoplay arguments into a run of the bot and an exit code. Parsing comes first, then a
 * window run is handed to the caller's function, while a headless run builds its own engine and
 * session. Both the stage range and the whole story go through playAutoplay, which gives 0 for
 * success and 1 for failure; bad arguments or a missing window function give 2.
 */
#include "bot/AutoplayCommand.h"

#include <iostream>
#include <memory>

#include "bot/AutoplayOptions.h"
#include "bot/AutoplayReport.h"
#include "bot/AutoplaySession.h"
#include "bot/AutoplayStory.h"
#include "launch/GameSetup.h"
#include "platform/Engine.h"
#include "platform/LocalClock.h"
#include "platform/store/SqliteStore.h"

namespace bc {

namespace {

constexpr const char* kUsage =
    "usage: brindlecove autoplay [--window [--screenshots DIR] [--draw-every N] [--quality low|medium|high]\n"
    "                                     [--size WxH]]\n"
    "                            [--stages A-B] [--store FILE] [--log]";

int playStages(AutoplaySession& session, std::ostream& out, int first, int last,
               const std::function<void(const StageResult&)>& afterStage) {
    std::vector<StageResult> results;
    for (int stage = first; stage <= last; ++stage) {
        session.observer().say("stage " + std::to_string(stage) + " (level " + std::to_string(stage + 1) + ")");
        // Stored before the scene loads, so that whatever reads Quest during the load finds this
        // stage. Stages count from 0 and levels from 1: stage 4 is level 5.
        session.engine().settings().setInt("Quest", stage);
        session.engine().loadSceneNow("Loading");
        results.push_back(AutoplayStage::play(session, stage));
        session.observer().say("stage " + std::to_string(stage) + ": " + results.back().outcome);
        if (afterStage) afterStage(results.back());
    }
    printStageTable(out, results);
    // A failed stage does not stop the run: the later ones are still played and the table printed
    // before the code becomes 1.
    for (const StageResult& r : results)
        if (!r.succeeded()) return 1;
    return 0;
}

}  // namespace

int playAutoplay(AutoplaySession& session, const AutoplayOptions& options, std::ostream& out,
                 const std::function<void(const StageResult&)>& afterStage) {
    if (options.stages) return playStages(session, out, options.first, options.last, afterStage);
    return playStory(session, out).passed ? 0 : 1;
}

int runAutoplay(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                const AutoplayWindowRun& window) {
    std::string error;
    const std::optional<AutoplayOptions> options = parseAutoplayOptions(args, error);
    if (!options) {
        err << "brindlecove autoplay: " << error << '\n' << kUsage << '\n';
        return 2;
    }
    if (options->window) {
        if (window) return window(*options, out, err);
        err << "brindlecove autoplay: this build has no window front-end\n";
        return 2;
    }
    Engine engine;
    // The bot plays on today's date, at the pace of its own frames.
    engine.setClock(std::make_unique<ManualClock>(ManualClock::startingNow()));
    // The store writes its failures to the engine's log, which outlives it.
    if (!options->storePath.empty()) engine.setSettings(SqliteStore::open(options->storePath, engine.log()));
    // The clock and any store are already in place here, so the setup works with them from its
    // first read.
    setUpGame(engine);
    AutoplaySession session(engine, out);
    session.observer().echoLog(options->log);
    return playAutoplay(session, *options, out);
}

int runAutoplayCommand(int argc, char** argv, const AutoplayWindowRun& window) {
    // Skips the program and command names. With argc 2 the range starts at its own end and is
    // empty; with argc 4 it holds argv[2] and argv[3].
    std::vector<std::string> args(argv + (argc > 2 ? 2 : argc), argv + argc);
    return runAutoplay(args, std::cout, std::cerr, window);
}

}  // namespace bc
