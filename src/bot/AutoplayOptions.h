#pragma once
#include <optional>
#include <string>
#include <vector>

namespace bc {

// `brindlecove autoplay [--window [--screenshots DIR] [--draw-every N]]
// [--stages A-B] [--store FILE] [--log]`.
struct AutoplayOptions {
    bool stages = false;  // play stages A to B; otherwise the whole story from the boot scene
    int first = 0;
    int last = 14;
    std::string storePath;  // empty: a fresh in-memory store
    bool log = false;       // the game's debug log in the play-by-play too
    bool window = false;    // in the desktop window, acting only through its mouse and keys
    std::string screenshotsDir;  // window: a picture of each stage's success panel goes here
    int drawEvery = 1;           // window: draw every Nth frame (events are still read every frame)
};

// The words after "autoplay"; nullopt with `error` set on a bad command line.
std::optional<AutoplayOptions> parseAutoplayOptions(const std::vector<std::string>& args, std::string& error);

}  // namespace bc
