#pragma once
#include <string_view>

namespace bc {

// What a scenario run was doing, written to standard output if the game
// crashes (a fatal signal), so a crash names its file, line and command
// instead of ending the run without a word. The note is copied into a fixed
// buffer: the signal handler only calls write().
void installCrashNote();
void setCrashNote(std::string_view text);

}  // namespace bc
