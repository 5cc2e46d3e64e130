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
// The window's graphics qualities by name: "low", "medium" or "high"; for
// another name, the error line every command that takes --quality gives.
bool isQualityName(const std::string& name);
std::string badQualityError(const std::string& name);

std::optional<AppOptions> parseAppOptions(const std::vector<std::string>& args, std::string& error);

const char* appUsage();

}  // namespace bc
