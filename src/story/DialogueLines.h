#pragma once
// Putting up the director's dialogue lines, shared by the conversations and
// the phone calls.
#include <string>

#include "director/GameManager.h"
#include "platform/Text.h"

namespace dialogue {

inline void say(GameManager& d, const std::string& line) { d.discusion->setText(line); }

// The next line of a pageable conversation: the page count moves on with it.
inline void sayNext(GameManager& d, const std::string& line) {
    ++d.dialogueCount;
    say(d, line);
}

}  // namespace dialogue
