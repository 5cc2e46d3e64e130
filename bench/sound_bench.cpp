// Cost of the desktop's sound. The mixer runs on SDL's audio thread; its
// cost is CPU time per second of sound ("cpu_s_per_audio_s"): 0.01 means
// mixing takes 1 % of one core. The scenes mixed are what the game plays at
// its busiest: music (two tunes while they crossfade), a driven car's
// engine placed in the world, footsteps and clicks on top.
#include <benchmark/benchmark.h>

#include <vector>

#include "desktop/sound/Mixer.h"
#include "desktop/sound/SoundBank.h"

namespace {

using namespace bc::sound;

constexpr std::size_t kBlock = 512;  // the frames SDL asks for at a time

const SoundBank& bank() {
    static const SoundBank sounds;
    return sounds;
}

PlayRequest oneShot(const char* name, Channel channel, std::uint64_t source) {
    PlayRequest r;
    r.sound = bank().find(name);
    r.channel = channel;
    r.source = source;
    r.pausesWithGame = channel != Channel::Interface;
    return r;
}

void mixFor(benchmark::State& state, Mixer& mixer, int retriggerEvery) {
    std::vector<float> out(2 * kBlock);
    std::size_t frames = 0;
    int block = 0;
    for (auto _ : state) {
        if (retriggerEvery > 0 && ++block % retriggerEvery == 0) {
            mixer.play(oneShot("footstep pavement", Channel::Effects, 10));
            mixer.play(oneShot("click", Channel::Interface, 11));
            mixer.play(oneShot("coin count-up", Channel::Effects, 12));
        }
        mixer.setSourceDrive(2, 1.0f + static_cast<float>(block % 100) / 60.0f, 0.8f);
        mixer.render(out.data(), kBlock);
        benchmark::DoNotOptimize(out.data());
        frames += kBlock;
    }
    state.counters["cpu_s_per_audio_s"] =
        benchmark::Counter(static_cast<double>(frames) / kRate, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_MixMusicAlone(benchmark::State& state) {
    Mixer mixer;
    mixer.playMusic(bank().find("menu"), 0.6f, 1);
    mixFor(state, mixer, 0);
}
BENCHMARK(BM_MixMusicAlone);

void BM_MixBusyStreet(benchmark::State& state) {
    Mixer mixer;
    mixer.playMusic(bank().find("city"), 0.4f, 1);
    mixer.playMusic(bank().find("indoors"), 0.4f, 1);  // mid-crossfade: both tunes run
    PlayRequest engine = oneShot("engine idle", Channel::Effects, 2);
    engine.loop = true;
    engine.positional = true;
    mixer.play(engine);
    mixer.setListener({0, 5, -8}, {1, 0, 0});
    mixer.setSourcePosition(2, {3, 0, 4});
    mixFor(state, mixer, 20);  // three more sounds about every quarter second
}
BENCHMARK(BM_MixBusyStreet);

// Made once when the window opens: every effect and the three tunes.
void BM_RenderTheSoundBank(benchmark::State& state) {
    for (auto _ : state) {
        SoundBank b;
        benchmark::DoNotOptimize(&b);
    }
}
BENCHMARK(BM_RenderTheSoundBank)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
