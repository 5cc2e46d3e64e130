#pragma once
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace bc {

class AutoplaySession;
struct AutoplayOptions;
struct StageResult;

// `brindlecove autoplay [--window] [--stages A-B] [--store FILE]`: the bot
// plays with the game's own mechanics, headless, and prints what happens
// and a table of the stages. With --stages it plays stages A to B, each by
// storing "Quest" and loading "MainScene" through "Loading"; without, the
// whole story from the boot scene. The store is FILE, or a fresh one in
// memory. With --window the same bot plays in the desktop window, acting
// only through the window's mouse and keys (`window` runs it; a build
// without the window front-end has none).
// Exit status 0 only when every stage asked for reached its success panel
// (and, for the story, every step of it happened); 2 for a bad command line.
using AutoplayWindowRun = std::function<int(const AutoplayOptions&, std::ostream& out, std::ostream& err)>;
int runAutoplayCommand(int argc, char** argv, const AutoplayWindowRun& window = {});
int runAutoplay(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                const AutoplayWindowRun& window = {});

// Plays what the options ask for (the stages or the story) on the session
// and prints the table; `afterStage` sees each stage's result as it ends.
// Returns the exit status.
int playAutoplay(AutoplaySession& session, const AutoplayOptions& options, std::ostream& out,
                 const std::function<void(const StageResult&)>& afterStage = {});

}  // namespace bc
