#pragma once
#include <optional>
#include <string>
#include <vector>

namespace bc {

// `brindlecove autoplay [--window [--screenshots DIR] [--draw-every N]
// [--quality low|medium|high] [--size WxH]] [--stages A-B] [--store FILE] [--log]`.
struct AutoplayOptions {
    bool stages = false;  // play stages A to B; otherwise the whole story from the boot scene
    int first = 0;
    int last = 14;
    std::string storePath;  // empty: a fresh in-memory store
    bool log = false;       // the game's debug log in the play-by-play too
    bool window = false;    // in the desktop window, acting only through its mouse and keys
    std::string screenshotsDir;  // window: a picture of each stage's success panel goes here
    int drawEvery = 1;           // window: draw every Nth frame (events are still read every frame)
    std::string quality;         // window: the graphics quality; empty: the window's own (high)
    int width = 0, height = 0;   // window: its size as it opens; 0: the window's own (1280x720)
};

struct WindowSize {
    int width = 0, height = 0;
};
// "WxH" (e.g. "640x360"), from 320x180 to 3840x2160; nullopt for anything else.
std::optional<WindowSize> parseWindowSize(const std::string& text);

// The words after "autoplay"; nullopt with `error` set on a bad command line.
std::optional<AutoplayOptions> parseAutoplayOptions(const std::vector<std::string>& args, std::string& error);

}  // namespace bc
