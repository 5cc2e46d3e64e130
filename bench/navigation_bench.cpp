// Navigation costs: a walk whose straight line is clear, a walk round a
// wall over a mesh already built, and building the mesh of a room-sized
// area (what the first walk round a wall in a new place pays).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/Engine.h"
#include "platform/NavMesh.h"
#include "platform/NavWorld.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"

using namespace bc;

namespace {

// A room of four walls 12 m square with a doorway, and some furniture.
void buildRoom(Engine& engine) {
    struct Piece {
        Vec3 at, size;
    };
    const Piece pieces[] = {{{0, 0, 6}, {12, 3, 0.2f}},     {{-6, 0, 0}, {0.2f, 3, 12}}, {{6, 0, 0}, {0.2f, 3, 12}},
                            {{-3.35f, 0, -6}, {5.3f, 3, 0.2f}}, {{3.35f, 0, -6}, {5.3f, 3, 0.2f}},
                            {{-3, 0, 3}, {2, 0.8f, 1}},      {{2, 0, 1}, {1.2f, 0.75f, 1.2f}}, {{4, 0, -3}, {0.6f, 2, 1.5f}}};
    int n = 0;
    for (const Piece& p : pieces) {
        GameObject& o = engine.createObject("piece " + std::to_string(n++));
        o.transform().setPosition(p.at);
        auto& box = o.addComponent<BoxCollider>();
        box.setSize(p.size);
        box.setCenter({0, p.size.y / 2, 0});
    }
    engine.runFrames(3);
}

void ClearWalk(benchmark::State& state) {
    Engine engine;
    buildRoom(engine);
    NavWorld& nav = engine.physics().navigation();
    for (auto _ : state) benchmark::DoNotOptimize(nav.route({-4, 0, -4}, {0, 0, -2}, 0.3f));
}
BENCHMARK(ClearWalk);

void WalkRoundAWallOnABuiltMesh(benchmark::State& state) {
    Engine engine;
    buildRoom(engine);
    NavWorld& nav = engine.physics().navigation();
    nav.route({0, 0, -10}, {0, 0, 4}, 0.3f);  // builds the mesh
    for (auto _ : state) benchmark::DoNotOptimize(nav.route({-3, 0, -10}, {0, 0, 4}, 0.3f));
    state.counters["meshes"] = nav.meshesBuilt();
}
BENCHMARK(WalkRoundAWallOnABuiltMesh);

void BuildARoomsMesh(benchmark::State& state) {
    Engine engine;
    buildRoom(engine);
    std::vector<Footprint> obstacles;
    std::vector<const Collider*> found;
    engine.physics().standingSolids({{-20, 0.05f, -20}, {20, 1.8f, 20}}, found);
    for (const Collider* c : found) obstacles.push_back(footprintOf(c->worldShape()));
    std::string problem;
    for (auto _ : state)
        benchmark::DoNotOptimize(NavMesh::build({{-12, -16}, {12, 12}}, 0, obstacles, 0.3f, problem, 0.2f));
}
BENCHMARK(BuildARoomsMesh);

}  // namespace

BENCHMARK_MAIN();
