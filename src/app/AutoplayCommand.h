#pragma once
#include <iosfwd>
#include <string>
#include <vector>

namespace bc {

// `brindlecove autoplay [--stages A-B] [--store FILE]`: the bot plays with
// the game's own mechanics, headless, and prints what happens and a table
// of the stages. With --stages it plays stages A to B, each by storing
// "Quest" and loading "MainScene" through "Loading"; without, the whole
// story from the boot scene. The store is FILE, or a fresh one in memory.
// Exit status 0 only when every stage asked for reached its success panel
// (and, for the story, every step of it happened); 2 for a bad command line.
int runAutoplayCommand(int argc, char** argv);
int runAutoplay(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace bc
