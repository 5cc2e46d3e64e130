#pragma once
// Putting up the director's dialogue lines, shared by the conversations and
// the phone calls.
#include <string>
#include <vector>

#include "director/GameManager.h"
#include "platform/Sequence.h"
#include "platform/ui/Text.h"

namespace dialogue {

inline void say(GameManager& d, const std::string& line) { d.discusion->setText(line); }

// The next line of a pageable conversation: the page count moves on with it.
inline void sayNext(GameManager& d, const std::string& line) {
    ++d.dialogueCount;
    say(d, line);
}

// A line and how long it stays before the next one.
struct TimedLine {
    std::string text;
    double seconds;
};

// Says each line in turn, waiting its time after it. The lines are taken by
// value: the sequence outlives the expression that started it.
inline bc::Sequence sayLines(GameManager& d, std::vector<TimedLine> lines) {
    for (const TimedLine& line : lines) {
        say(d, line.text);
        co_await bc::wait(line.seconds);
    }
}

}  // namespace dialogue
