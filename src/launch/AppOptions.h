#pragma once
#include <optional>
#include <string>
#include <vector>

namespace bc {

// The options of a window run: `brindlecove [--scene NAME] [--store FILE]
// [--frames N] [--screenshot FILE] [--timing] [--quality low|medium|high]`.
struct AppOptions {
    std::string scene;
    std::string storePath;
    int frames = -1;
    std::string screenshotPath;
    bool timing = false;
    std::string quality = "high";  // graphics: low, medium or high
    bool help = false;
};

// Parses the words after the program name; on a bad command line, returns
// nullopt and sets `error` to a one-line reason.
std::optional<AppOptions> parseAppOptions(const std::vector<std::string>& args, std::string& error);

const char* appUsage();

}  // namespace bc
