/*
 * Builds sound sample by sample: oscillators and noise give raw values, envelopes shape their
 * level over time, and biquads filter them. Oscillators, noise and filters carry state between
 * calls, so each voice needs its own objects and one call per sample, in order. The buffer
 * functions work on finished samples: folding or fading comes first and normalise last, since the
 * earlier steps can change the peak.
 */
#include "desktop/sound/Synth.h"

#include <algorithm>
#include <cmath>

namespace bc::sound {
namespace {

// The polyBLEP correction that rounds off a naive waveform's jump.
float blep(float t, float dt) {
    // Just after the wrap this runs from -1 up to 0, and just before it from 0 up to 1. A saw at p
    // = 0 gives -1 - (-1) = 0, so both sides of the jump meet at zero.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

// Dividing by a0 here lets process() leave it out.
Biquad fromCoefficients(float b0, float b1, float b2, float a0, float a1, float a2) {
    Biquad f;
    f.b0 = b0 / a0;
    f.b1 = b1 / a0;
    f.b2 = b2 / a0;
    f.a1 = a1 / a0;
    f.a2 = a2 / a0;
    return f;
}

struct Rbj {
    float cosw, alpha;
    Rbj(float hz, float q) {
        // The clamp keeps the cutoff between 10 Hz and 19845 Hz, below half the sample rate, so
        // alpha stays positive for a positive q.
        const float w = kTwoPi * std::clamp(hz, 10.0f, kRate * 0.45f) / static_cast<float>(kRate);
        cosw = std::cos(w);
        alpha = std::sin(w) / (2.0f * q);
    }
};

}  // namespace

float midiHz(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

// Xorshift: a zero state would stay zero for good, so seeds must be nonzero.
float Noise::next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state) / 2147483648.0f - 1.0f;
}

float Osc::sine(float hz) { return std::sin(kTwoPi * advance(hz)); }

float Osc::triangle(float hz) {
    const float p = advance(hz);
    return 4.0f * std::abs(p - 0.5f) - 1.0f;
}

float Osc::saw(float hz) {
    const float p = advance(hz);
    return 2.0f * p - 1.0f - blep(p, hz / static_cast<float>(kRate));
}

float Osc::pulse(float hz, float duty) {
    const float p = advance(hz), dt = hz / static_cast<float>(kRate);
    // q is the phase moved so that it wraps where the pulse falls: with duty 0.3, p = 0.3 gives q
    // = 1.0, which becomes 0. The rise adds its correction and the fall subtracts its own.
    float q = p + (1.0f - duty);
    q -= static_cast<float>(static_cast<int>(q));
    return (p < duty ? 1.0f : -1.0f) + blep(p, dt) - blep(q, dt);
}

float Osc::fm(float hz, float ratio, float index, Osc& modulator) {
    const float m = modulator.sine(hz * ratio);
    advance(hz);
    return std::sin(kTwoPi * phase + index * m);
}

float percussive(float t, float attack, float decay) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

float adsr(float t, float attack, float decay, float sustain, float releaseAt, float release) {
    if (t < 0) return 0;
    float level;
    if (t < attack) level = t / attack;
    else level = sustain + (1.0f - sustain) * std::exp(-(t - attack) / decay);
    // Release scales the current level, so starting it mid-decay causes no jump. With releaseAt
    // 0.45 and release 0.05, t = 0.475 halves the level.
    if (t > releaseAt) level *= std::max(0.0f, 1.0f - (t - releaseAt) / release);
    return level;
}

Biquad Biquad::lowpass(float hz, float q) {
    Rbj r(hz, q);
    return fromCoefficients((1 - r.cosw) / 2, 1 - r.cosw, (1 - r.cosw) / 2, 1 + r.alpha, -2 * r.cosw, 1 - r.alpha);
}

Biquad Biquad::highpass(float hz, float q) {
    Rbj r(hz, q);
    return fromCoefficients((1 + r.cosw) / 2, -(1 + r.cosw), (1 + r.cosw) / 2, 1 + r.alpha, -2 * r.cosw, 1 - r.alpha);
}

Biquad Biquad::bandpass(float hz, float q) {
    Rbj r(hz, q);
    return fromCoefficients(r.alpha, 0, -r.alpha, 1 + r.alpha, -2 * r.cosw, 1 - r.alpha);
}

float Biquad::process(float x) {
    const float y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
}

void fadeEdges(Samples& s, float inSeconds, float outSeconds) {
    const std::size_t in = std::min(s.size(), frameCount(inSeconds));
    const std::size_t out = std::min(s.size(), frameCount(outSeconds));
    for (std::size_t i = 0; i < in; ++i) s[i] *= static_cast<float>(i) / static_cast<float>(in);
    for (std::size_t i = 0; i < out; ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
}

void foldLoop(Samples& s, std::size_t loopFrames) {
    const std::size_t tail = s.size() > loopFrames ? s.size() - loopFrames : 0;
    for (std::size_t i = 0; i < tail && i < loopFrames; ++i) {
        // Equal-power: the start fades in while the tail that rang on past
        // the end fades out, so the join is neither a gap nor a bump.
        const float w = static_cast<float>(i) / static_cast<float>(tail);
        // At i = 0 this is s[loopFrames] alone, the sample that naturally follows the loop's last
        // one.
        s[i] = s[i] * std::sin(w * kTwoPi / 4) + s[loopFrames + i] * std::cos(w * kTwoPi / 4);
    }
    s.resize(loopFrames);
}

void foldTail(Samples& s, std::size_t loopFrames) {
    // The modulo wraps tails longer than a loop: with loopFrames 100, sample 250 lands on 50.
    // loopFrames must be above zero.
    for (std::size_t i = loopFrames; i < s.size(); ++i) s[(i - loopFrames) % loopFrames] += s[i];
    s.resize(std::min(s.size(), loopFrames));
}

float peakOf(const Samples& s) {
    float peak = 0;
    for (float x : s) peak = std::max(peak, std::abs(x));
    return peak;
}

void normalise(Samples& s, float peak) {
    const float now = peakOf(s);
    // Silence would otherwise divide by zero.
    if (now <= 0) return;
    for (float& x : s) x *= peak / now;
}

}  // namespace bc::sound
