/*
 * Turns the text of a tune into samples in two stages. parseLine reads a line's words into notes
 * with a start step and a length, and renderTune repeats each line over the tune, adding every
 * note to one buffer through voice. The buffer is longer than the loop so that notes can ring past
 * its end; that tail is folded back before the level is set. For drums the pitch field of a note
 * carries the strength of the hit instead.
 */
#include "desktop/sound/Sequencer.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cmath>
#include <sstream>

namespace bc::sound {
namespace {

// Semitones above c within an octave; -1 marks a letter that is no note.
int semitone(char letter) {
    switch (letter) {
        case 'c': return 0;
        case 'd': return 2;
        case 'e': return 4;
        case 'f': return 5;
        case 'g': return 7;
        case 'a': return 9;
        case 'b': return 11;
        default: return -1;
    }
}

// "c#4:2" → midi 61, two steps; false when the word is no note.
bool parseNote(const std::string& word, float& midi, int& length) {
    std::size_t i = 0;
    length = 1;
    if (word.empty()) return false;
    // Drum words have no pitch, so midi carries the strength that voice later multiplies in.
    if (word[0] == 'x' || word[0] == 'o') {
        midi = word[0] == 'x' ? 1.0f : 0.5f;
    } else {
        const int base = semitone(static_cast<char>(std::tolower(static_cast<unsigned char>(word[0]))));
        if (base < 0) return false;
        int pitch = base;
        ++i;
        if (i < word.size() && word[i] == '#') ++pitch, ++i;
        // A b counts as a flat only when the octave digit follows. "bb3" is the note b lowered by
        // one: 12 * (3 + 1) + 10 = 58.
        if (i < word.size() && word[i] == 'b' && i + 1 < word.size() && std::isdigit(static_cast<unsigned char>(word[i + 1]))) --pitch, ++i;
        if (i >= word.size() || !std::isdigit(static_cast<unsigned char>(word[i]))) return false;
        // The octave is a single digit, and octave 4 starts at 60, so "eb4" is 60 + 3 = 63.
        midi = static_cast<float>(12 * (word[i] - '0' + 1) + pitch);
        ++i;
    }
    if (word[0] == 'x' || word[0] == 'o') i = 1;
    // A missing or unreadable number after the colon becomes one step, so a note always moves the
    // line on.
    if (i < word.size() && word[i] == ':') length = std::max(1, std::atoi(word.c_str() + i + 1));
    return true;
}

// Adds one note of an instrument to the buffer.
void voice(Samples& out, Instrument instrument, float at, float seconds, float midi, float gain) {
    const std::size_t from = frameCount(at);
    Osc a, b, m;
    // Seeded from the start frame: hits at different times get different noise, yet rendering the
    // tune again gives the same samples.
    Noise noise{static_cast<std::uint32_t>(from * 2654435761u + 1)};
    Biquad filter = instrument == Instrument::Pad ? Biquad::lowpass(1400) : Biquad::lowpass(2600);
    Biquad snare = Biquad::bandpass(1800, 0.9f), hat = Biquad::highpass(7000);
    // Relies on the drums standing last in Instrument, from Kick on; a pitched instrument added
    // after them would lose its pitch.
    const float hz = instrument >= Instrument::Kick ? 0 : midiHz(midi);
    // Seconds that a note may ring beyond its written length, longest for the bell.
    const float tail = instrument == Instrument::Pad ? 0.6f : instrument == Instrument::Bell ? 1.2f : 0.25f;
    const std::size_t to = std::min(out.size(), frameCount(at + seconds + tail));
    for (std::size_t i = from; i < to; ++i) {
        const float t = timeAt(i) - at;
        float x = 0;
        switch (instrument) {
            case Instrument::Pluck:  // a soft FM pluck
                x = percussive(t, 0.003f, 0.18f) * a.fm(hz, 2.0f, 1.2f * percussive(t, 0.001f, 0.08f), m);
                break;
            case Instrument::Keys:  // an electric-piano-like FM tone
                x = adsr(t, 0.004f, 0.3f, 0.35f, seconds, 0.2f) * a.fm(hz, 1.0f, 1.5f * percussive(t, 0.001f, 0.25f), m);
                break;
            case Instrument::Pad:  // two detuned saws, slow to swell, darkened
                x = adsr(t, 0.25f, 0.5f, 0.8f, seconds, 0.5f) * filter.process(0.5f * a.saw(hz * 0.997f) + 0.5f * b.saw(hz * 1.003f));
                break;
            case Instrument::Bass:
                x = adsr(t, 0.005f, 0.15f, 0.6f, seconds, 0.08f) * filter.process(0.7f * a.sine(hz) + 0.3f * b.saw(hz));
                break;
            case Instrument::Bell:
                x = percussive(t, 0.002f, 0.6f) * a.fm(hz, 3.5f, 1.6f * percussive(t, 0.001f, 0.3f), m);
                break;
            case Instrument::Kick:
                // The pitch drops from 135 Hz towards 45 Hz, and is near 78 Hz after 0.03 seconds.
                x = percussive(t, 0.001f, 0.12f) * a.sine(45 + 90 * std::exp(-t / 0.03f));
                break;
            case Instrument::Snare:
                x = percussive(t, 0.001f, 0.09f) * (0.7f * snare.process(noise.next()) + 0.3f * a.sine(190));
                break;
            case Instrument::Hat:
                x = percussive(t, 0.0005f, 0.03f) * hat.process(noise.next());
                break;
        }
        const float drumGain = instrument >= Instrument::Kick ? midi : 1.0f;
        out[i] += gain * drumGain * x;
    }
}

}  // namespace

// Keeps a running step that notes and rests both advance. "c4 e4 g4:2 r:2 ." puts notes at steps
// 0, 1 and 2 and ends with 7 steps.
ParsedLine parseLine(const std::string& notes) {
    ParsedLine out;
    std::istringstream words(notes);
    std::string word;
    int step = 0;
    while (words >> word) {
        if (word == "|") continue;
        // Rests are caught before parseNote, which would reject them without moving the step on.
        if (word[0] == 'r' || word[0] == '.') {  // a rest, "r:4" four steps long
            const std::size_t colon = word.find(':');
            step += colon == std::string::npos ? 1 : std::max(1, std::atoi(word.c_str() + colon + 1));
            continue;
        }
        Note n{step, 1, 0};
        // A skipped word takes no time, so the notes after it start earlier.
        if (!parseNote(word, n.midi, n.length)) continue;
        out.notes.push_back(n);
        step += n.length;
    }
    out.steps = step;
    return out;
}

Samples renderTune(const Tune& tune, float peak) {
    // At 120 beats per minute and 4 steps per beat, a step lasts 0.125 seconds.
    const float stepSeconds = 60.0f / (tune.bpm * static_cast<float>(tune.stepsPerBeat));
    const std::size_t loop = frameCount(tune.seconds());
    // The extra 1.5 seconds hold the tails of the last notes; voice cuts off whatever goes beyond
    // the buffer.
    Samples out(loop + frameCount(1.5f), 0.0f);
    for (const Line& line : tune.lines) {
        // A line shorter than the tune repeats to fill it.
        const ParsedLine parsed = parseLine(line.notes);
        // Without this, an empty line would never advance the offset below and the loop would not
        // end.
        if (parsed.steps == 0) continue;
        // The last repeat may be cut: a 12-step line in a 32-step tune starts at 0, 12 and 24, and
        // the third time its notes from step 8 on are dropped.
        for (int offset = 0; offset < tune.steps; offset += parsed.steps)
            for (const Note& n : parsed.notes)
                if (offset + n.step < tune.steps)
                    voice(out, line.instrument, static_cast<float>(offset + n.step) * stepSeconds,
                          static_cast<float>(n.length) * stepSeconds, n.midi, line.gain);
    }
    // Folding adds the tails to the start and can raise the peak there, so the level is set
    // afterwards.
    foldTail(out, loop);
    normalise(out, peak);
    return out;
}

}  // namespace bc::sound
