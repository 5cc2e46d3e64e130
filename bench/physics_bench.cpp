// Physics cost of a game-sized frame (BenchScene.h).
#include <benchmark/benchmark.h>

#include "platform/Engine.h"
#include "platform/physics/Physics.h"
#include "BenchScene.h"

using namespace bc;

static void PhysicsSceneFrame(benchmark::State& state) {
    Engine engine;
    buildBenchScene(engine);
    engine.runFrames(60);
    int events = 0, tests = 0, frames = 0;
    for (auto _ : state) {
        engine.step();
        events += engine.physics().lastStep().events;
        tests += engine.physics().lastStep().pairTests;
        ++frames;
    }
    state.counters["colliders"] = engine.physics().colliderCount();
    state.counters["events/frame"] = double(events) / frames;
    state.counters["pairTests/frame"] = double(tests) / frames;
}
BENCHMARK(PhysicsSceneFrame);
// Fixed frame counts for callgrind: the difference of the two runs is the
// cost of 1,000 steady frames, without the scene building and warm-up.
BENCHMARK(PhysicsSceneFrame)->Iterations(100);
BENCHMARK(PhysicsSceneFrame)->Iterations(1100);

// The same scene with nothing moving: what physics costs when all is still.
static void StillSceneFrame(benchmark::State& state) {
    Engine engine;
    buildBenchScene(engine);
    stillBenchScene(engine);
    engine.runFrames(10);
    for (auto _ : state) engine.step();
}
BENCHMARK(StillSceneFrame);

BENCHMARK_MAIN();
