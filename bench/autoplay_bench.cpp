// The bot plays the game headless, as `brindlecove autoplay` does: how many
// game seconds run in a wall second for stages 0-14 and for the whole
// story (counter game_s_per_wall_s), and, under callgrind, what the game's
// own frame costs in each stage with the bot's work left out:
//
//   scripts/frame-cost.sh [build-folder]
//
// runs this program under callgrind with collection on only inside the
// engine's frames and prints the instructions per frame of each stage.
#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

#include <sstream>
#include <string>

#include "bot/AutoplayCommand.h"
#include "bot/AutoplayHands.h"
#include "bot/AutoplayOptions.h"
#include "bot/AutoplaySession.h"
#include "bot/AutoplayStage.h"
#include "launch/GameSetup.h"
#include "platform/Engine.h"

using namespace bc;

namespace {

// The headless hands, with callgrind collecting only while a frame runs.
class MeasuredHands final : public WatchedHands {
public:
    explicit MeasuredHands(Engine& engine) : WatchedHands(engine) {}

    void runFrame() override {
        CALLGRIND_TOGGLE_COLLECT;
        direct().runFrame();
        CALLGRIND_TOGGLE_COLLECT;
        ++frames;
    }

    int frames = 0;
};

struct Play {
    double gameSeconds = 0;
    bool passed = false;
};

// One play; each stage's frames go to callgrind as a dump of their own
// ("stage N: F frames").
Play play(bool stages) {
    Engine engine;
    setUpGame(engine);
    MeasuredHands hands(engine);
    std::ostringstream out;
    AutoplaySession session(engine, out, hands);
    AutoplayOptions options;
    options.stages = stages;
    int framesBefore = 0;
    const int status = playAutoplay(session, options, out, [&](const StageResult& result) {
        const std::string what =
            "stage " + std::to_string(result.stage) + ": " + std::to_string(hands.frames - framesBefore) + " frames";
        CALLGRIND_DUMP_STATS_AT(what.c_str());
        framesBefore = hands.frames;
    });
    return {session.clock(), status == 0};
}

void run(benchmark::State& state, bool stages) {
    double gameSeconds = 0;
    for (auto _ : state) {
        const Play p = play(stages);
        if (!p.passed) state.SkipWithError("the bot did not finish");
        gameSeconds += p.gameSeconds;
    }
    state.counters["game_s_per_wall_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["game_s"] = gameSeconds / static_cast<double>(state.iterations());
}

void Stages0To14(benchmark::State& state) { run(state, true); }
void WholeStory(benchmark::State& state) { run(state, false); }

}  // namespace

BENCHMARK(Stages0To14)->Unit(benchmark::kMillisecond)->UseRealTime();
// One play exactly, for scripts/frame-cost.sh.
BENCHMARK(Stages0To14)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
// One play: the game keeps some statics across plays in one process, so a
// second story would not be the one the command line plays.
BENCHMARK(WholeStory)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

BENCHMARK_MAIN();
