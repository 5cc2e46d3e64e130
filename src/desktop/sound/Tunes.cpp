/*
 * Holds the music as text patterns, one per instrument, and hands the finished tunes out by list
 * or by name. A note's number after the colon is its length in steps, and a note without one takes
 * a single step, so each melodic bar must add up to sixteen. In the menu tune the pluck line fills
 * eight bars, 128 steps, while the keys cover 64 and the drums 16, so they repeat beneath it.
 * Adjacent string literals join with nothing between them, so the bar sign at a break also keeps
 * the notes on either side apart.
 */
#include "desktop/sound/Tunes.h"

#include <algorithm>

namespace bc::sound {
namespace {

// Sixteen steps a bar. The chords change every bar; shorter lines repeat.

// The menus: bright and bouncy, C - Am - F - G.
const Tune kMenu = {
    "menu", 104, 4, 128,
    {
        {Instrument::Pluck, 0.30f,
         "e5:2 g5:2 c6:2 g5:2 e5:2 d5:2 c5:2 d5:2 | e5:2 c5:2 a4:2 c5:2 e5:4 d5:4 |"
         "f5:2 a5:2 c6:2 a5:2 g5:2 f5:2 e5:2 f5:2 | g5:2 d5:2 b4:2 d5:2 g5:4 r r r r |"
         "e5:2 g5:2 c6:2 e6:2 d6:2 c6:2 a5:2 c6:2 | a5:2 e5:2 c5:2 e5:2 a5:4 g5:4 |"
         "f5:2 e5:2 d5:2 c5:2 a4:2 c5:2 f5:2 a5:2 | g5:2 f5:2 e5:2 d5:2 c5:8"},
        {Instrument::Keys, 0.16f,
         "c4:4 e4:4 g4:4 e4:4 | a3:4 c4:4 e4:4 c4:4 | f3:4 a3:4 c4:4 a3:4 | g3:4 b3:4 d4:4 b3:4"},
        {Instrument::Bass, 0.35f,
         "c3:3 c3:1 r:4 g2:4 c3:4 | a2:3 a2:1 r:4 e2:4 a2:4 | f2:3 f2:1 r:4 c3:4 f2:4 | g2:3 g2:1 r:4 d3:4 g2:4"},
        {Instrument::Kick, 0.35f, "x . . . . . . . x . . . . . . ."},
        {Instrument::Hat, 0.12f, ". . o . . . o . . . o . . . o x"},
        {Instrument::Snare, 0.18f, ". . . . x . . . . . . . x . . ."},
    }};

// The town and the drive: an easy, rolling groove, F - G - Em - Am.
const Tune kCity = {
    "city", 112, 4, 128,
    {
        {Instrument::Pad, 0.16f, "f4:16 g4:16 e4:16 a4:16"},
        {Instrument::Pad, 0.14f, "a4:16 b4:16 g4:16 c5:16"},
        {Instrument::Pad, 0.12f, "c5:16 d5:16 b4:16 e5:16"},
        {Instrument::Bass, 0.40f,
         "f2:2 r f2 r f3 f2:2 r:2 f2 r c3 r f2:2 | g2:2 r g2 r g3 g2:2 r:2 g2 r d3 r g2:2 |"
         "e2:2 r e2 r e3 e2:2 r:2 e2 r b2 r e2:2 | a2:2 r a2 r a3 a2:2 r:2 a2 r e3 r g2:2"},
        {Instrument::Pluck, 0.26f,
         "r:4 a5 c6 a5:2 g5:2 f5:2 e5:4 | r:4 b5 d6 b5:2 a5:2 g5:2 d5:4 |"
         "r:4 g5 b5 g5:2 e5:2 d5:2 b4:4 | r:4 c6 e6 c6:2 b5:2 a5:2 e5:4 |"
         "c6:2 a5 c6 f6:4 e6:2 c6:2 a5:4 | d6:2 b5 d6 g6:4 f6:2 d6:2 b5:4 |"
         "b5:2 g5 b5 e6:4 d6:2 b5:2 g5:4 | c6:2 a5 c6 e6:4 b5:4 a5:4"},
        {Instrument::Kick, 0.40f, "x . . . . . x . x . . . . . . ."},
        {Instrument::Snare, 0.22f, ". . . . x . . . . . . . x . . o"},
        {Instrument::Hat, 0.07f, "x o x o x o x o x o x o x o x x"},
    }};

// Indoors: slow, warm keys and a bell, Dm7 - G7 - Cmaj7 - Am7.
const Tune kIndoors = {
    "indoors", 84, 4, 128,
    {
        {Instrument::Keys, 0.20f,
         "d4:4 f4:4 a4:4 c5:4 | d4:4 f4:4 g4:4 b4:4 | c4:4 e4:4 g4:4 b4:4 | c4:4 e4:4 g4:4 a4:4"},
        {Instrument::Pad, 0.10f, "f4:16 f4:16 e4:16 e4:16"},
        {Instrument::Bass, 0.30f, "d2:8 a2:8 | g2:8 d3:8 | c2:8 g2:8 | a2:8 e2:8"},
        {Instrument::Bell, 0.14f,
         "r:8 a5:4 c6:4 | r:8 b5:4 d6:4 | r:8 g5:4 e5:4 | r:12 c6:4 |"
         "r:8 f5:4 a5:4 | r:8 g5:4 b5:4 | r:8 e6:4 d6:4 | c6:8 r:8"},
        {Instrument::Hat, 0.05f, ". . o . . . o . . . o . . . o ."},
    }};

// The vector holds its own copies of the tunes above, so it must be defined after them: objects in
// one source file are initialised in order. A new tune can be found only once it is listed here.
const std::vector<Tune> kTunes = {kMenu, kCity, kIndoors};

}  // namespace

const std::vector<Tune>& tunes() { return kTunes; }

// Searches in list order and returns the first tune whose whole name matches, case included:
// "city" finds the second entry, "City" gives nullptr. The pointer refers into the constant
// vector, so it stays valid while the program runs and the caller must not delete it.
const Tune* findTune(std::string_view name) {
    auto it = std::find_if(kTunes.begin(), kTunes.end(), [name](const Tune& t) { return name == t.name; });
    return it == kTunes.end() ? nullptr : &*it;
}

}  // namespace bc::sound
