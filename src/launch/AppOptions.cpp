/*
 * Turns the program's arguments into an AppOptions in one pass from left to right, stopping at the
 * first bad word. A flag that takes a value uses up the next word as well, and a repeated flag
 * keeps its last value. Single values are checked as they are read; the rule that joins two flags
 * is checked after the loop, so their order on the line is free.
 */
#include "launch/AppOptions.h"

#include "launch/CommandLine.h"

namespace bc {

namespace {
// A flag added here also needs its own branch in parseAppOptions, or its value is read and
// dropped.
bool needsValue(const std::string& flag) {
    return flag == "--scene" || flag == "--store" || flag == "--frames" || flag == "--screenshot" || flag == "--quality";
}
}  // namespace

bool isQualityName(const std::string& name) { return name == "low" || name == "medium" || name == "high"; }

std::string badQualityError(const std::string& name) {
    return "--quality is low, medium or high, not '" + name + "'";
}

std::optional<AppOptions> parseAppOptions(const std::vector<std::string>& args, std::string& error) {
    AppOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        if (flag == "--help" || flag == "-h") {
            // Parsing goes on after the help flag, so a bad word behind it still fails the line.
            options.help = true;
            continue;
        }
        if (flag == "--timing") {
            options.timing = true;
            continue;
        }
        if (!needsValue(flag)) {
            error = "unknown option '" + flag + "'";
            return std::nullopt;
        }
        // The next word is taken whatever it looks like: `--scene --timing` asks for a scene named
        // `--timing`.
        if (i + 1 >= args.size() || args[i + 1].empty()) {
            error = flag + " needs a value";
            return std::nullopt;
        }
        // Moving `i` here keeps the loop from reading the value as a flag.
        const std::string& value = args[++i];
        if (flag == "--scene") options.scene = value;
        if (flag == "--store") options.storePath = value;
        if (flag == "--screenshot") options.screenshotPath = value;
        if (flag == "--quality") {
            if (!isQualityName(value)) {
                error = badQualityError(value);
                return std::nullopt;
            }
            options.quality = value;
        }
        if (flag == "--frames") {
            const std::optional<int> n = parseCount(value);
            if (!n) {
                error = "--frames needs a whole number above 0, not '" + value + "'";
                return std::nullopt;
            }
            options.frames = *n;
        }
    }
    // Without --frames the count is still -1, so a screenshot path alone ends here.
    if (!options.screenshotPath.empty() && options.frames <= 0) {
        error = "--screenshot needs --frames N";
        return std::nullopt;
    }
    return options;
}

const char* appUsage() {
    return "usage:\n"
           "  brindlecove [--scene NAME] [--store FILE] [--frames N --screenshot FILE] [--timing]\n"
           "              [--quality low|medium|high]\n"
           "      plays in a window (the boot scene unless --scene is given)\n"
           "  brindlecove gallery DIR                 pictures of every model in its clips' key poses\n"
           "  brindlecove drive [--store FILE]        driver commands on standard input\n"
           "  brindlecove drive --check FILE          runs a scenario file\n"
           "  brindlecove autoplay [--stages A-B] [--store FILE]\n"
           "      the bot plays stages A to B, or the whole story from the boot scene\n"
           "  brindlecove autoplay --window [--screenshots DIR] [--draw-every N] [--quality Q] [--stages A-B]\n"
           "                       [--size WxH] [--store FILE]\n"
           "      the same bot in the window, acting only through its mouse and keys\n";
}

}  // namespace bc
