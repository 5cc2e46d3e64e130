// Frame costs of the engine: an empty frame, a scene of the game's size,
// timed sequences and store writes.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "platform/CharacterMotor.h"
#include "platform/Engine.h"
#include "platform/store/SqliteStore.h"
#include "BenchScene.h"

using namespace bc;

static void EmptyFrame(benchmark::State& state) {
    Engine engine;
    engine.step();
    for (auto _ : state) engine.step();
}
BENCHMARK(EmptyFrame);

static void GameSizedSceneFrame(benchmark::State& state) {
    Engine engine;
    buildBenchScene(engine);
    engine.runFrames(10);
    for (auto _ : state) engine.step();
}
BENCHMARK(GameSizedSceneFrame);
// Fixed frame counts for callgrind: the difference of the two runs is the
// cost of 1,000 steady frames, without the scene building and warm-up.
BENCHMARK(GameSizedSceneFrame)->Iterations(100);
BENCHMARK(GameSizedSceneFrame)->Iterations(1100);

// The lookups scripts make every frame, in a scene of the game's size: by
// name, by type (8 motors among 2,000 objects) and by handle. Each answers
// from an index, so none grows with the scene.
static void LookupsInAGameSizedScene(benchmark::State& state) {
    Engine engine;
    buildBenchScene(engine);
    engine.step();
    const ObjectHandle handle = engine.handleOf(engine.find("prop1500"));
    std::size_t found = 0;
    for (auto _ : state) {
        found += engine.find("walker3") != nullptr;
        found += engine.findObjectsOfType<CharacterMotor>().size();
        found += engine.resolve(handle) != nullptr;
    }
    benchmark::DoNotOptimize(found);
    state.SetItemsProcessed(state.iterations() * 3);
}
BENCHMARK(LookupsInAGameSizedScene);

namespace {
class Waiter : public Behaviour {
public:
    unsigned hooks() const override { return 0; }
    Sequence waitThenTick(double seconds, int& counter) {
        co_await wait(seconds);
        ++counter;
        co_await nextFrame();
        ++counter;
    }
};
}  // namespace

static void StartAndResumeTenThousandSequences(benchmark::State& state) {
    Engine engine;
    auto& owner = engine.createObject("owner").addComponent<Waiter>();
    engine.step();
    int counter = 0;
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) owner.startSequence(owner.waitThenTick(0.01, counter));
        engine.step();  // the waits end
        engine.step();  // the next-frame steps end
    }
    benchmark::DoNotOptimize(counter);
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(StartAndResumeTenThousandSequences)->Unit(benchmark::kMillisecond);

static void ThousandStoreWrites(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / ("bc-frame-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    DebugLog log;
    auto store = SqliteStore::open((dir / "settings.db").string(), log);
    int n = 0;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) store->setInt("TotalScore", n++);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
    store.reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(ThousandStoreWrites)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
