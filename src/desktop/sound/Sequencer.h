#pragma once
// A small sequencer: tunes are written in code as lines of notes per
// instrument, and rendered once into a seamless loop.
#include <string>
#include <vector>

#include "desktop/sound/Synth.h"

namespace bc::sound {

enum class Instrument { Pluck, Keys, Pad, Bass, Bell, Kick, Snare, Hat };

// One line of a tune: notes written as "c4 e4 g4:2 r:2 ." — a note name
// with its octave (sharps "c#4", flats "eb4"), ":N" for N steps long
// (default 1); "r" or "." a rest of one step, "r:N" of N; "|" is ignored
// (bar lines, for the eye). Drum lines use "x" for a hit, "o" a soft one.
struct Line {
    Instrument instrument;
    float gain;
    std::string notes;
};

struct Tune {
    const char* name;
    float bpm;
    int stepsPerBeat;  // 4: the steps are sixteenth notes
    int steps;         // the loop's length in steps
    std::vector<Line> lines;
    float seconds() const { return static_cast<float>(steps) * 60.0f / (bpm * static_cast<float>(stepsPerBeat)); }
};

struct Note {
    int step;
    int length;  // steps
    float midi;  // for drums: 1 a hit, 0.5 a soft one
};

struct ParsedLine {
    std::vector<Note> notes;
    int steps = 0;  // with the rests; a line shorter than its tune repeats
};
// The notes of a line; a word that is no note is skipped.
ParsedLine parseLine(const std::string& notes);

// The whole loop, its last notes' tails folded onto its start.
Samples renderTune(const Tune& tune, float peak = 0.85f);

}  // namespace bc::sound
