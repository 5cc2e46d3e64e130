// The window's frame under the display it is given (the suite's script runs
// it under a virtual X server with Mesa's software GL): a bare SDL2 + GL +
// ImGui frame, and the game's frame in every stage 0 to 14 at each graphics
// quality. Each iteration is one frame; the counters are per frame: the
// main thread's CPU time, the whole process's (llvmpipe rasterises on
// worker threads) and the draw calls. At the end it prints, per quality,
// the worst stage of each counter beside the bare frame.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "desktop/DesktopRuntime.h"
#include "desktop/FrameTiming.h"
#include "desktop/Window.h"
#include "launch/GameSetup.h"
#include "platform/Engine.h"

using namespace bc;
using desktop::FrameTiming;

namespace {

const char* const kQualities[] = {"low", "medium", "high"};
constexpr int kStages = 15;

struct FrameCost {
    double mainMs = 0, processMs = 0, drawCalls = 0;
};
// The measured frames, by name ("bare", or the quality) and stage.
std::map<std::string, std::map<int, FrameCost>> measured;

// Per-frame CPU time of the main thread and of the process, in ms.
class FrameClock {
public:
    void start() {
        thread0_ = FrameTiming::threadSeconds();
        process0_ = FrameTiming::processSeconds();
    }
    FrameCost report(benchmark::State& state, double drawCalls) {
        const double frames = static_cast<double>(state.iterations());
        const FrameCost cost{(FrameTiming::threadSeconds() - thread0_) * 1000 / frames,
                             (FrameTiming::processSeconds() - process0_) * 1000 / frames, drawCalls};
        state.counters["main_ms"] = cost.mainMs;
        state.counters["process_ms"] = cost.processMs;
        state.counters["draw_calls"] = cost.drawCalls;
        return cost;
    }

private:
    double thread0_ = 0, process0_ = 0;
};

void BareFrame(benchmark::State& state) {
    desktop::Window window;
    if (!window.open("bare frame", 1280, 720, false)) return state.SkipWithError("no window");
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;  // no imgui.ini left behind
    ImGui_ImplSDL2_InitForOpenGL(window.sdl(), window.glContext());
    ImGui_ImplOpenGL3_Init("#version 330 core");
    auto frame = [&window] {
        SDL_Event event;
        while (SDL_PollEvent(&event)) ImGui_ImplSDL2_ProcessEvent(&event);
        ImGui_ImplOpenGL3_NewFrame();
        ImGui_ImplSDL2_NewFrame();
        ImGui::NewFrame();
        ImGui::Render();
        glViewport(0, 0, window.pixelWidth(), window.pixelHeight());
        glClearColor(0.5f, 0.7f, 0.9f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
        window.swap();
    };
    for (int i = 0; i < 30; ++i) frame();
    FrameClock clock;
    clock.start();
    for (auto _ : state) frame();
    measured["bare"][0] = clock.report(state, 1);
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}
BENCHMARK(BareFrame)->Iterations(300)->Unit(benchmark::kMillisecond)->UseRealTime();

// The stage's opening as the player first sees it, after two seconds of it.
void GameFrame(benchmark::State& state) {
    const int stage = static_cast<int>(state.range(0));
    DesktopOptions options;
    options.setup = [](Engine& engine) { setUpGame(engine); };
    options.storeInMemory = true;
    options.fixedStep = true;
    options.quality = kQualities[state.range(1)];
    // BC_BENCH_QUALITY="SHADOW/SAMPLES/SCALE" measures one setting alone.
    if (const char* q = std::getenv("BC_BENCH_QUALITY")) options.quality = q;
    desktop::DesktopRuntime runtime(options);
    if (!runtime.open()) return state.SkipWithError("no window");
    runtime.engine().settings().setInt("Quest", stage);
    runtime.engine().loadSceneNow("Loading");
    for (int i = 0; i < 120; ++i) runtime.frame();
    state.SetLabel(std::string("stage ") + std::to_string(stage) + ", " + options.quality);
    FrameClock clock;
    clock.start();
    for (auto _ : state) runtime.frame();
    measured[options.quality][stage] = clock.report(state, runtime.drawCalls());
    // BC_BENCH_SHOTS=DIR writes the measured frame as DIR/stage-N-QUALITY.png.
    if (const char* dir = std::getenv("BC_BENCH_SHOTS")) {
        std::string name = options.quality;
        for (char& c : name) c = c == '/' ? '_' : c;
        runtime.engine().screenshots().capture(std::string(dir) + "/stage-" + std::to_string(stage) + "-" + name + ".png");
        runtime.frame();
    }
}
BENCHMARK(GameFrame)
    ->ArgsProduct({benchmark::CreateDenseRange(0, kStages - 1, 1), {0, 1, 2}})
    ->Iterations(150)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Per quality, the worst stage for each counter, then the bare frame.
void printWorstStages() {
    std::printf("\nworst stage per quality (per frame):\n");
    for (const auto& [quality, stages] : measured) {
        if (quality == "bare") continue;
        int mainAt = -1, processAt = -1, callsAt = -1;
        for (const auto& [stage, cost] : stages) {
            if (mainAt < 0 || cost.mainMs > stages.at(mainAt).mainMs) mainAt = stage;
            if (processAt < 0 || cost.processMs > stages.at(processAt).processMs) processAt = stage;
            if (callsAt < 0 || cost.drawCalls > stages.at(callsAt).drawCalls) callsAt = stage;
        }
        std::printf("  %-7s main thread %.2f ms (stage %d), whole process %.1f ms (stage %d), %.0f draw calls (stage %d); %zu stages\n",
                    quality.c_str(), stages.at(mainAt).mainMs, mainAt, stages.at(processAt).processMs, processAt,
                    stages.at(callsAt).drawCalls, callsAt, stages.size());
    }
    if (auto bare = measured.find("bare"); bare != measured.end())
        std::printf("  bare    main thread %.2f ms, whole process %.1f ms, 1 draw call\n", bare->second[0].mainMs,
                    bare->second[0].processMs);
}

}  // namespace

int main(int argc, char** argv) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 3;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    printWorstStages();
    benchmark::Shutdown();
    SDL_Quit();
    return 0;
}
