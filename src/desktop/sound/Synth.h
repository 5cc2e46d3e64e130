#pragma once
// The small synthesiser the game's sounds are made with: oscillators, noise,
// envelopes and filters working on mono float samples at one fixed rate.
#include <cstdint>
#include <vector>

namespace bc::sound {

constexpr int kRate = 44100;
constexpr float kTwoPi = 6.28318530718f;
using Samples = std::vector<float>;

inline std::size_t frameCount(float seconds) { return static_cast<std::size_t>(seconds * static_cast<float>(kRate) + 0.5f); }
inline float timeAt(std::size_t i) { return static_cast<float>(i) / static_cast<float>(kRate); }
float midiHz(float note);

// Deterministic white noise, so every run makes the same sounds.
struct Noise {
    std::uint32_t state = 0x9e3779b9u;
    float next();
};

// A phase accumulator; the frequency may change every sample (sweeps, FM).
struct Osc {
    float phase = 0;  // 0 … 1
    float advance(float hz) {
        phase += hz / static_cast<float>(kRate);
        phase -= static_cast<float>(static_cast<int>(phase));
        return phase;
    }
    float sine(float hz);
    float triangle(float hz);
    float saw(float hz);                  // band-limited enough for short sounds (polyBLEP)
    float pulse(float hz, float duty);    // polyBLEP
    float fm(float hz, float ratio, float index, Osc& modulator);  // two-operator FM
};

// Attack then exponential decay; 0 after `length` seconds.
float percussive(float t, float attack, float decay);
// Attack, decay to sustain, hold until `release` starts, release to 0.
float adsr(float t, float attack, float decay, float sustain, float releaseAt, float release);

// RBJ biquad filters.
struct Biquad {
    float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    static Biquad lowpass(float hz, float q = 0.707f);
    static Biquad highpass(float hz, float q = 0.707f);
    static Biquad bandpass(float hz, float q);
    void retune(const Biquad& shape) { b0 = shape.b0; b1 = shape.b1; b2 = shape.b2; a1 = shape.a1; a2 = shape.a2; }
    float process(float x);
};

// Short linear fades at both ends, so nothing starts or stops with a click.
void fadeEdges(Samples& s, float inSeconds, float outSeconds);
// Makes a loop seamless: the `overlap` seconds past the loop's end are
// crossfaded into its start, then cut off.
void foldLoop(Samples& s, std::size_t loopFrames);
// Makes a tune loop: the notes that ring on past the loop's end are added
// onto its start (where the next pass would still hear them), then cut off.
void foldTail(Samples& s, std::size_t loopFrames);
// Scales to the given peak (a silent buffer stays silent).
void normalise(Samples& s, float peak);
float peakOf(const Samples& s);

}  // namespace bc::sound
