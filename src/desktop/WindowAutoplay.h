#pragma once
#include <iosfwd>

#include "desktop/DesktopApp.h"

namespace bc {

struct AutoplayOptions;

// `brindlecove autoplay --window ...`: the bot plays the stages (or the
// story) in the desktop window, its hands only the window's mouse and keys
// (WindowHands), on a fresh store in memory unless --store is given. Prints
// the same play-by-play and table as headless, a line for each click that
// missed, and with --screenshots DIR a picture of each stage's success
// panel, DIR/stage-NN.png. `desktop` carries the game's set-up and stick
// rule. Returns the autoplay's exit status, or kDesktopNoDisplay.
int runWindowAutoplay(const AutoplayOptions& options, DesktopOptions desktop, std::ostream& out, std::ostream& err);

}  // namespace bc
