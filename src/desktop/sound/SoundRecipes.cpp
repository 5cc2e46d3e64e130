#include "desktop/sound/SoundRecipes.h"

#include <algorithm>
#include <cmath>

namespace bc::sound {
namespace {

// ---- shared pieces ----

// A decaying sine partial starting at `at` seconds.
void bell(Samples& out, float at, float hz, float gain, float decay) {
    Osc osc;
    for (std::size_t i = frameCount(at); i < out.size(); ++i)
        out[i] += gain * percussive(timeAt(i) - at, 0.002f, decay) * osc.sine(hz);
}

// An FM bell: bright at the strike, mellowing as the index falls.
void fmBell(Samples& out, float at, float hz, float gain, float decay, float ratio = 3.5f, float index = 2.5f) {
    Osc carrier, modulator;
    for (std::size_t i = frameCount(at); i < out.size(); ++i) {
        const float t = timeAt(i) - at;
        const float env = percussive(t, 0.002f, decay);
        out[i] += gain * env * carrier.fm(hz, ratio, index * env, modulator);
    }
}

// Filtered noise through an envelope, starting at `at`.
void noiseBurst(Samples& out, float at, Biquad filter, float gain, float attack, float decay, std::uint32_t seed = 1) {
    Noise noise{0x9e3779b9u * seed};
    for (std::size_t i = frameCount(at); i < out.size(); ++i)
        out[i] += gain * percussive(timeAt(i) - at, attack, decay) * filter.process(noise.next());
}

// A thud: a sine falling in pitch, as a foot or a closing door gives.
void thump(Samples& out, float at, float fromHz, float toHz, float gain, float decay) {
    Osc osc;
    for (std::size_t i = frameCount(at); i < out.size(); ++i) {
        const float t = timeAt(i) - at;
        const float hz = toHz + (fromHz - toHz) * std::exp(-t / 0.02f);
        out[i] += gain * percussive(t, 0.001f, decay) * osc.sine(hz);
    }
}

// A note of square-ish tone with a soft envelope, for the jingles.
void chip(Samples& out, float at, float note, float length, float gain) {
    Osc osc;
    Biquad soft = Biquad::lowpass(3500);
    const std::size_t end = std::min(out.size(), frameCount(at + length + 0.3f));
    for (std::size_t i = frameCount(at); i < end; ++i) {
        const float t = timeAt(i) - at;
        out[i] += gain * adsr(t, 0.004f, 0.08f, 0.5f, length, 0.12f) * soft.process(osc.pulse(midiHz(note), 0.3f));
    }
}

// ---- the interface ----

void click(Samples& out) {
    noiseBurst(out, 0, Biquad::bandpass(4200, 1.2f), 0.9f, 0.0005f, 0.006f);
    thump(out, 0, 1800, 900, 0.5f, 0.012f);
}

void back(Samples& out) {
    // Two clicks falling in pitch: the step back.
    thump(out, 0, 1400, 1000, 0.5f, 0.02f);
    thump(out, 0.055f, 1000, 650, 0.5f, 0.03f);
    noiseBurst(out, 0, Biquad::bandpass(3000, 1.5f), 0.4f, 0.0005f, 0.005f);
}

void arrow(Samples& out) {
    Osc osc;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = timeAt(i);
        out[i] = percussive(t, 0.002f, 0.03f) * osc.triangle(700 + 900 * t / 0.1f);
    }
}

void actionButton(Samples& out) {
    click(out);
    bell(out, 0.01f, 1046.5f, 0.35f, 0.06f);
}

void goalReached(Samples& out) {
    fmBell(out, 0, midiHz(79), 0.45f, 0.25f);
    fmBell(out, 0.09f, midiHz(84), 0.45f, 0.35f);
    bell(out, 0.09f, midiHz(96), 0.1f, 0.2f);
}

// A goal walked or driven into: three bells rising fast to a shimmer,
// brighter and longer than the new button's ping, so the two are told apart.
void arrivalChime(Samples& out) {
    const float notes[] = {84, 88, 91};
    for (int n = 0; n < 3; ++n) fmBell(out, n * 0.07f, midiHz(notes[n]), 0.4f, n == 2 ? 0.6f : 0.2f, 2.0f, 1.8f);
    for (int k = 0; k < 4; ++k) bell(out, 0.2f + k * 0.05f, midiHz(100 + 2 * k), 0.06f, 0.15f);
}

void wrongMove(Samples& out) {
    Osc a, b;
    Biquad soft = Biquad::lowpass(1200);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = timeAt(i);
        const float env = adsr(t, 0.005f, 0.1f, 0.7f, 0.22f, 0.08f);
        out[i] = env * soft.process(0.5f * a.saw(155 - 30 * t) + 0.5f * b.saw(147 - 30 * t));
    }
}

void coinCountUp(Samples& out) {
    // The pick-up ding, then one tick per coin rising as the count runs up.
    fmBell(out, 0, midiHz(88), 0.5f, 0.12f, 2.0f, 1.5f);
    fmBell(out, 0.07f, midiHz(93), 0.5f, 0.2f, 2.0f, 1.5f);
    for (int coin = 0; coin < 20; ++coin)
        bell(out, 0.15f + coin * 0.0167f, 2000 + coin * 60.0f, 0.08f, 0.012f);
}

void successJingle(Samples& out) {
    const float notes[] = {72, 76, 79, 84};
    for (int n = 0; n < 4; ++n) chip(out, n * 0.12f, notes[n], n == 3 ? 0.45f : 0.1f, 0.3f);
    fmBell(out, 0.36f, midiHz(96), 0.2f, 0.5f);
    fmBell(out, 0.36f, midiHz(91), 0.15f, 0.5f);
}

void failureSting(Samples& out) {
    const float notes[] = {67, 66, 65, 62};
    for (int n = 0; n < 4; ++n) chip(out, n * 0.2f, notes[n], n == 3 ? 0.6f : 0.16f, 0.3f);
}

void dailyReward(Samples& out) {
    // A shimmering run up a major chord over a soft swell.
    for (int n = 0; n < 8; ++n) fmBell(out, n * 0.06f, midiHz(72 + 12.0f * (n / 3) + (n % 3) * 4.0f), 0.25f, 0.35f, 3.0f, 1.8f);
    noiseBurst(out, 0, Biquad::highpass(6000), 0.08f, 0.3f, 0.3f);
}

void stars(Samples& out) {
    // Five twinkles, one per star of the rating.
    for (int n = 0; n < 5; ++n) {
        fmBell(out, n * 0.09f, midiHz(84 + n * 2.0f), 0.3f, 0.15f, 4.0f, 2.0f);
        bell(out, n * 0.09f + 0.02f, midiHz(96 + n * 2.0f), 0.08f, 0.08f);
    }
}

// ---- on foot ----

void footstep(Samples& out, Biquad surface, float body, float crunch, float decay) {
    thump(out, 0, 160, 70, body, 0.03f);
    noiseBurst(out, 0.004f, surface, crunch, 0.003f, decay);
}

void stepGrass(Samples& out) { footstep(out, Biquad::bandpass(2500, 0.6f), 0.35f, 0.9f, 0.06f); }
void stepPavement(Samples& out) { footstep(out, Biquad::bandpass(1800, 1.5f), 0.6f, 0.7f, 0.02f); }
void stepFloor(Samples& out) {
    footstep(out, Biquad::bandpass(900, 2.0f), 0.7f, 0.4f, 0.025f);
    bell(out, 0.002f, 310, 0.12f, 0.03f);  // boards ring a little
}
void running(Samples& out) {
    // Two quick steps a stride, looping.
    footstep(out, Biquad::bandpass(1800, 1.2f), 0.6f, 0.8f, 0.02f);
    Samples second(out.size(), 0);
    footstep(second, Biquad::bandpass(2000, 1.2f), 0.5f, 0.7f, 0.02f);
    const std::size_t half = frameCount(0.15f);
    for (std::size_t i = half; i < out.size(); ++i) out[i] += second[i - half];
}

// ---- the car ----

void carDoor(Samples& out) {
    noiseBurst(out, 0, Biquad::bandpass(1500, 2.0f), 0.3f, 0.001f, 0.01f);  // the latch
    thump(out, 0.012f, 110, 55, 0.9f, 0.08f);
    noiseBurst(out, 0.012f, Biquad::lowpass(400), 0.6f, 0.002f, 0.06f, 2);
}

// The idle: firing pulses of a four-cylinder engine at ~800 rpm through a
// body resonance. Whole cycles fit the loop so it can be replayed faster
// for revs without a seam.
void engineIdle(Samples& out) {
    constexpr float fire = 26.0f;  // firings per second
    Biquad body = Biquad::lowpass(420, 1.4f), rumble = Biquad::lowpass(90);
    Noise noise;
    Osc firing, sub;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float p = firing.advance(fire);
        const float pulse = std::exp(-p * 9.0f);  // each firing a sharp push
        const float x = pulse * (0.8f + 0.4f * noise.next()) + 0.3f * sub.sine(fire / 2);
        out[i] = body.process(x) + 0.6f * rumble.process(noise.next());
    }
}

void engineStart(Samples& out) {
    // The starter whirring, then the engine catching.
    Osc whirr;
    Biquad body = Biquad::lowpass(900, 1.2f);
    const std::size_t caught = frameCount(0.45f);
    for (std::size_t i = 0; i < caught && i < out.size(); ++i) {
        const float t = timeAt(i);
        out[i] = 0.5f * body.process(whirr.pulse(18 + 8 * std::sin(kTwoPi * 6 * t), 0.2f));
    }
    Samples idle(out.size() - caught, 0);
    engineIdle(idle);
    for (std::size_t i = 0; i < idle.size(); ++i) out[caught + i] += idle[i] * std::min(1.0f, timeAt(i) / 0.05f) * 1.6f;
}

void engineStop(Samples& out) {
    Samples idle(out.size(), 0);
    engineIdle(idle);
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = idle[i] * std::min(1.0f, timeAt(i) / 0.02f) * std::exp(-timeAt(i) / 0.15f);
    thump(out, 0.25f, 80, 40, 0.3f, 0.1f);  // the shudder as it stops
}

void horn(Samples& out) {
    Osc a, b;
    Biquad body = Biquad::bandpass(700, 0.8f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float env = adsr(timeAt(i), 0.02f, 0.1f, 0.8f, 0.45f, 0.05f);
        out[i] = env * body.process(a.pulse(370, 0.4f) + b.pulse(466, 0.4f));
    }
}

void brakes(Samples& out) {
    // The squeal sliding down under the tyres' hiss.
    Osc squeal;
    Biquad hiss = Biquad::bandpass(2500, 0.8f);
    Noise noise;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = timeAt(i);
        const float env = adsr(t, 0.03f, 0.2f, 0.6f, 0.6f, 0.1f);
        out[i] = env * (0.35f * squeal.sine(2300 - 500 * t + 30 * std::sin(kTwoPi * 9 * t)) + 0.5f * hiss.process(noise.next()));
    }
}

// ---- around the town ----

void phoneRing(Samples& out) {
    // A trill for a second, then quiet: one ring of the loop.
    Osc tone, trill;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = timeAt(i);
        const float gate = t < 1.0f ? (trill.sine(20) > 0 ? 1.0f : 0.25f) * adsr(t, 0.01f, 0.1f, 1.0f, 0.95f, 0.05f) : 0.0f;
        out[i] = gate * (0.5f * tone.sine(1200) + 0.2f * std::sin(kTwoPi * 2400 * t));
    }
}

void phonePickUp(Samples& out) {
    noiseBurst(out, 0, Biquad::bandpass(1200, 1.5f), 0.6f, 0.001f, 0.02f);
    thump(out, 0.03f, 300, 180, 0.4f, 0.03f);
    bell(out, 0.1f, 880, 0.15f, 0.05f);
}

void cashMachine(Samples& out) {
    // Beeps of the keypad, then the notes fed out.
    for (int k = 0; k < 3; ++k) bell(out, k * 0.12f, 1400, 0.3f, 0.04f);
    Noise noise;
    Biquad paper = Biquad::bandpass(3000, 1.0f);
    Osc motor;
    for (std::size_t i = frameCount(0.4f); i < out.size(); ++i) {
        const float t = timeAt(i) - 0.4f;
        const float env = adsr(t, 0.02f, 0.1f, 0.8f, 0.5f, 0.1f);
        out[i] += env * (0.3f * paper.process(noise.next()) * (0.6f + 0.4f * motor.sine(30)) + 0.1f * std::sin(kTwoPi * 120 * t));
    }
}

void till(Samples& out) {
    noiseBurst(out, 0, Biquad::bandpass(2500, 3.0f), 0.5f, 0.001f, 0.02f);  // the key
    thump(out, 0.08f, 200, 120, 0.5f, 0.05f);                                // the drawer
    fmBell(out, 0.1f, 2637, 0.4f, 0.4f, 2.76f, 3.0f);                        // the bell
}

void liftBell(Samples& out) { fmBell(out, 0, midiHz(81), 0.5f, 0.6f, 1.41f, 1.2f); bell(out, 0, midiHz(93), 0.1f, 0.3f); }

void door(Samples& out) {
    // The handle, a short creak, the door meeting its frame.
    noiseBurst(out, 0, Biquad::bandpass(2000, 4.0f), 0.3f, 0.001f, 0.015f);
    Osc creak;
    Biquad wood = Biquad::bandpass(700, 3.0f);
    for (std::size_t i = frameCount(0.05f); i < frameCount(0.35f) && i < out.size(); ++i) {
        const float t = timeAt(i) - 0.05f;
        out[i] += 0.25f * adsr(t, 0.03f, 0.1f, 0.6f, 0.25f, 0.05f) * wood.process(creak.saw(90 + 40 * std::sin(kTwoPi * 3 * t)));
    }
    thump(out, 0.38f, 140, 60, 0.8f, 0.08f);
}

void pickUp(Samples& out) {
    noiseBurst(out, 0, Biquad::bandpass(3000, 1.0f), 0.4f, 0.002f, 0.03f);
    Osc up;
    for (std::size_t i = 0; i < out.size(); ++i) out[i] += 0.3f * percussive(timeAt(i), 0.005f, 0.05f) * up.sine(500 + 2500 * timeAt(i));
}

void putDown(Samples& out) {
    thump(out, 0, 400, 200, 0.6f, 0.03f);
    bell(out, 0.002f, 1900, 0.12f, 0.04f);  // china on the table
    noiseBurst(out, 0, Biquad::bandpass(1500, 1.0f), 0.3f, 0.001f, 0.02f);
}

void waterPouring(Samples& out) {
    // Bubbling: resonant noise whose pitch wanders, as a filling cup.
    Noise noise;
    Biquad stream = Biquad::bandpass(900, 6.0f), splash = Biquad::highpass(3000);
    Osc wobble;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (i % 64 == 0) stream.retune(Biquad::bandpass(950 + 250 * wobble.sine(5.3f * 64), 6.0f));  // once per 64 samples
        out[i] = 0.7f * stream.process(noise.next()) + 0.15f * splash.process(noise.next());
    }
}

void paint(Samples& out) {
    // Three brush strokes: swells of soft noise.
    Noise noise;
    Biquad bristles = Biquad::bandpass(1800, 0.7f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = timeAt(i);
        const float stroke = std::fmod(t, 0.3f) / 0.3f;
        out[i] = 0.6f * std::sin(stroke * kTwoPi / 2) * bristles.process(noise.next());
    }
}

const std::vector<Recipe> kRecipes = {
    // name            seconds loop   peak  render
    {"click", 0.06f, false, 0.6f, click},
    {"back", 0.14f, false, 0.6f, back},
    {"arrow", 0.1f, false, 0.5f, arrow},
    {"action button", 0.15f, false, 0.6f, actionButton},
    {"goal reached", 0.7f, false, 0.6f, goalReached},
    {"arrival chime", 0.9f, false, 0.65f, arrivalChime},
    {"wrong move", 0.32f, false, 0.6f, wrongMove},
    {"coin count-up", 0.6f, false, 0.6f, coinCountUp},
    {"success jingle", 1.3f, false, 0.75f, successJingle},
    {"failure sting", 1.5f, false, 0.7f, failureSting},
    {"daily reward", 1.2f, false, 0.7f, dailyReward},
    {"rate-us stars", 0.75f, false, 0.6f, stars},
    {"footstep grass", 0.18f, false, 0.5f, stepGrass},
    {"footstep pavement", 0.15f, false, 0.5f, stepPavement},
    {"footstep floor", 0.15f, false, 0.5f, stepFloor},
    {"running", 0.3f, true, 0.5f, running},
    {"car door", 0.3f, false, 0.6f, carDoor},
    {"engine idle", 1.0f, true, 0.5f, engineIdle},
    {"engine start", 1.0f, false, 0.7f, engineStart},
    {"engine stop", 0.6f, false, 0.6f, engineStop},
    {"horn", 0.55f, false, 0.6f, horn},
    {"brakes", 0.75f, false, 0.5f, brakes},
    {"phone ring", 2.0f, true, 0.5f, phoneRing},
    {"phone pick-up", 0.25f, false, 0.6f, phonePickUp},
    {"cash machine", 1.1f, false, 0.6f, cashMachine},
    {"till", 0.9f, false, 0.7f, till},
    {"lift bell", 1.2f, false, 0.6f, liftBell},
    {"door", 0.6f, false, 0.7f, door},
    {"pick up", 0.15f, false, 0.5f, pickUp},
    {"put down", 0.15f, false, 0.6f, putDown},
    {"water pouring", 1.5f, true, 0.5f, waterPouring},
    {"paint", 0.9f, false, 0.4f, paint},
};

}  // namespace

const std::vector<Recipe>& recipes() { return kRecipes; }

const Recipe* findRecipe(std::string_view name) {
    auto it = std::find_if(kRecipes.begin(), kRecipes.end(), [name](const Recipe& r) { return name == r.name; });
    return it == kRecipes.end() ? nullptr : &*it;
}

Samples renderRecipe(const Recipe& recipe) {
    const std::size_t length = frameCount(recipe.seconds);
    Samples out(length + (recipe.loop ? frameCount(kLoopOverlap) : 0), 0.0f);
    recipe.render(out);
    if (recipe.loop) foldLoop(out, length);
    else fadeEdges(out, 0.002f, 0.015f);
    normalise(out, recipe.peak);
    return out;
}

}  // namespace bc::sound
