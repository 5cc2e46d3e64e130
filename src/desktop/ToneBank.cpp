/*
 * Synthesizes one sample buffer per tone at a given rate and picks a tone from a clip's name. The
 * generators start from a silent buffer, then either add decaying sines to it or compute each
 * sample from its time, some with noise mixed in. The constructor runs them all once, so later
 * lookups only hand out finished buffers. Looping tones must end where they begin, or each repeat
 * would click.
 */
#include "desktop/ToneBank.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <string>

namespace bc::desktop {
namespace {

constexpr float kTwoPi = 6.28318530718f;

bool mentions(const std::string& name, std::initializer_list<const char*> words) {
    return std::any_of(words.begin(), words.end(), [&](const char* w) { return name.find(w) != std::string::npos; });
}

// A small deterministic noise source, so the tones are the same every run.
struct Noise {
    std::uint32_t state = 0x9e3779b9u;
    // A xorshift step: a state that isn't zero never becomes zero, so the seed must not be 0.
    // Dividing the 32-bit state by 2^31 gives 0..2, and taking 1 away gives -1..1.
    float next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
};

std::vector<float> silence(int rate, float seconds) { return std::vector<float>(static_cast<std::size_t>(rate * seconds), 0.0f); }

// Adds a sine with an exponential decay starting at `at` seconds.
void addBell(std::vector<float>& out, int rate, float at, float freq, float gain, float decay) {
    // Adds to what the buffer holds, so bells can overlap, and rings until the buffer ends.
    // `decay` is the time in seconds in which the level falls to about 37%.
    for (std::size_t i = static_cast<std::size_t>(at * rate); i < out.size(); ++i) {
        float t = static_cast<float>(i) / rate - at;
        out[i] += gain * std::exp(-t / decay) * std::sin(kTwoPi * freq * t);
    }
}

std::vector<float> click(int rate) {
    auto out = silence(rate, 0.05f);
    Noise noise;
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = static_cast<float>(i) / rate;
        // The level has dropped to about e^-8.3 by the end of the 0.05 s, so the cut is not heard.
        out[i] = std::exp(-t / 0.006f) * (0.5f * noise.next() + 0.5f * std::sin(kTwoPi * 2200 * t));
    }
    return out;
}

std::vector<float> chime(int rate) {
    auto out = silence(rate, 0.9f);
    addBell(out, rate, 0.0f, 880, 0.45f, 0.25f);
    addBell(out, rate, 0.0f, 1760, 0.15f, 0.12f);
    addBell(out, rate, 0.12f, 1318.5f, 0.4f, 0.3f);
    return out;
}

// One soft thump per 0.36 s: looped, it is a walking pace.
std::vector<float> footsteps(int rate) {
    auto out = silence(rate, 0.36f);
    Noise noise;
    float low = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = static_cast<float>(i) / rate;
        // A low-pass filter: `low` moves 8% of the way to each noise sample, which leaves a dull
        // rumble instead of a hiss.
        low += 0.08f * (noise.next() - low);
        out[i] = std::exp(-t / 0.025f) * (1.6f * low + 0.4f * std::sin(kTwoPi * 90 * t));
    }
    return out;
}

std::vector<float> coin(int rate) {
    auto out = silence(rate, 0.4f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = static_cast<float>(i) / rate;
        float freq = t < 0.08f ? 988.0f : 1318.5f;
        float square = std::sin(kTwoPi * freq * t) > 0 ? 0.25f : -0.25f;
        // The first note holds its full level until 0.08 s because max() keeps the exponent at 0;
        // only the second note fades.
        out[i] = square * std::exp(-std::max(0.0f, t - 0.08f) / 0.1f);
    }
    return out;
}

// Four bars of a gentle arpeggio (C, A minor, F, G), quiet, looping. The
// notes ring on past the end of the loop; that tail is folded back onto its
// start so the loop has no seam.
std::vector<float> music(int rate) {
    const float chords[4][3] = {{261.6f, 329.6f, 392.0f}, {220.0f, 261.6f, 329.6f},
                                {174.6f, 220.0f, 261.6f}, {196.0f, 246.9f, 293.7f}};
    // 4 bars of 8 notes at 0.25 s make a loop of 8 s; the buffer has 2 s more for the ringing
    // tail.
    const float note = 0.25f, length = 4 * 8 * note;
    auto out = silence(rate, length + 2.0f);
    for (int bar = 0; bar < 4; ++bar)
        for (int step = 0; step < 8; ++step) {
            float at = static_cast<float>(bar * 8 + step) * note;
            // The notes cycle through the chord, an octave higher from step 4: step 5 plays
            // chords[bar][2] at twice its frequency.
            addBell(out, rate, at, chords[bar][step % 3] * (step >= 4 ? 2.0f : 1.0f), 0.18f, 0.22f);
            if (step == 0) addBell(out, rate, at, chords[bar][0] / 2, 0.2f, 0.8f);
        }
    const auto loop = static_cast<std::size_t>(length * static_cast<float>(rate));
    // At 44100 Hz the loop is 352800 samples, so sample 352800 is added to sample 0.
    for (std::size_t i = loop; i < out.size(); ++i) out[i - loop] += out[i];
    out.resize(loop);
    return out;
}

std::vector<float> engine(int rate) {
    // Whole cycles of both partials in one second keep the loop seamless.
    auto out = silence(rate, 1.0f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = static_cast<float>(i) / rate;
        // The 7 Hz wobble must also be a whole number of cycles per second for the loop to join.
        out[i] = 0.2f * std::sin(kTwoPi * 55 * t) + 0.1f * std::sin(kTwoPi * 110 * t + 0.5f * std::sin(kTwoPi * 7 * t));
    }
    return out;
}

std::vector<float> blip(int rate) {
    auto out = silence(rate, 0.15f);
    addBell(out, rate, 0.0f, 660, 0.35f, 0.04f);
    return out;
}

}  // namespace

Tone toneForClip(std::string_view clip) {
    std::string name(clip);
    // The parameter is unsigned char because tolower is undefined for negative values.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    // Words match anywhere in the name and the first group that matches wins, so the order
    // matters: "CollectButton" is a Coin, since "collect" is tested before "button".
    if (mentions(name, {"music", "bgsound", "background", "theme", "song", "ambient"})) return Tone::Music;
    if (mentions(name, {"coin", "money", "cash", "reward", "collect"})) return Tone::Coin;
    if (mentions(name, {"foot", "step", "walk"})) return Tone::Footsteps;
    if (mentions(name, {"chime", "new", "unlock", "notif", "bell", "success", "win"})) return Tone::Chime;
    if (mentions(name, {"click", "button", "tap", "press"})) return Tone::Click;
    if (mentions(name, {"engine", "motor", "car"})) return Tone::Engine;
    return Tone::Blip;
}

ToneBank::ToneBank(int sampleRate) : rate_(sampleRate) {
    // Each tone needs its line here; one left out would have an empty buffer and play as silence.
    tones_[static_cast<std::size_t>(Tone::Click)] = click(rate_);
    tones_[static_cast<std::size_t>(Tone::Chime)] = chime(rate_);
    tones_[static_cast<std::size_t>(Tone::Footsteps)] = footsteps(rate_);
    tones_[static_cast<std::size_t>(Tone::Coin)] = coin(rate_);
    tones_[static_cast<std::size_t>(Tone::Music)] = music(rate_);
    tones_[static_cast<std::size_t>(Tone::Engine)] = engine(rate_);
    tones_[static_cast<std::size_t>(Tone::Blip)] = blip(rate_);
}

}  // namespace bc::desktop
