/*
 * Walks the argument list once, left to right, and fills a struct whose defaults stand for
 * whatever is not given. Two flags are plain switches, the others take the next word as their
 * value, and the first bad word ends the parse with a message in error. The rule that ties flags
 * to --window waits until the loop is done, so flags may come in any order; a repeated flag
 * overwrites its earlier value.
 */
#include "bot/AutoplayOptions.h"

#include "launch/AppOptions.h"
#include "launch/CommandLine.h"

namespace bc {

namespace {

// Matches the default of last in AutoplayOptions and the 14 written out in the --stages message;
// change all three together.
constexpr int kLastStage = 14;

// The range is checked on the 64-bit number, so the cast to int cannot cut it; on failure out
// keeps its value.
bool parseStage(std::string_view text, int& out) {
    const std::optional<std::int64_t> n = parseInteger(text);
    if (!n || *n < 0 || *n > kLastStage) return false;
    out = static_cast<int>(*n);
    return true;
}

// "A-B" or a single stage "A".
bool parseRange(const std::string& text, int& first, int& last) {
    // "3-7" gives 3 and 7, "5" gives 5 and 5, and "7-3" fails the final order test.
    const std::size_t dash = text.find('-');
    if (dash == std::string::npos) {
        if (!parseStage(text, first)) return false;
        last = first;
        return true;
    }
    return parseStage(std::string_view(text).substr(0, dash), first) &&
           parseStage(std::string_view(text).substr(dash + 1), last) && first <= last;
}

}  // namespace

std::optional<WindowSize> parseWindowSize(const std::string& text) {
    const std::size_t x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    const std::optional<std::int64_t> w = parseInteger(std::string_view(text).substr(0, x));
    const std::optional<std::int64_t> h = parseInteger(std::string_view(text).substr(x + 1));
    if (!w || !h || *w < 320 || *w > 3840 || *h < 180 || *h > 2160) return std::nullopt;
    return WindowSize{static_cast<int>(*w), static_cast<int>(*h)};
}

std::optional<AutoplayOptions> parseAutoplayOptions(const std::vector<std::string>& args, std::string& error) {
    AutoplayOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        if (flag == "--log" || flag == "--window") {
            (flag == "--log" ? options.log : options.window) = true;
            continue;
        }
        if (flag != "--stages" && flag != "--store" && flag != "--screenshots" && flag != "--draw-every" &&
            flag != "--quality" && flag != "--size") {
            error = "unknown option '" + flag + "'";
            return std::nullopt;
        }
        // An empty word counts as missing, because an empty string in the options means the flag
        // was not given.
        if (i + 1 >= args.size() || args[i + 1].empty()) {
            error = flag + " needs a value";
            return std::nullopt;
        }
        // Steps past the value, so the loop does not read it as the next flag.
        const std::string& value = args[++i];
        if (flag == "--store" || flag == "--screenshots") {
            (flag == "--store" ? options.storePath : options.screenshotsDir) = value;
            continue;
        }
        if (flag == "--quality") {
            if (!isQualityName(value)) {
                error = badQualityError(value);
                return std::nullopt;
            }
            options.quality = value;
            continue;
        }
        if (flag == "--size") {
            const std::optional<WindowSize> size = parseWindowSize(value);
            if (!size) {
                error = "--size needs WxH from 320x180 to 3840x2160, not '" + value + "'";
                return std::nullopt;
            }
            options.width = size->width;
            options.height = size->height;
            continue;
        }
        if (flag == "--draw-every") {
            const std::optional<int> n = parseCount(value);
            if (!n) {
                error = "--draw-every needs a whole number above 0, not '" + value + "'";
                return std::nullopt;
            }
            options.drawEvery = *n;
            continue;
        }
        // Only --stages gets this far. A new flag with a value needs its name in the list above
        // and its own branch before this point.
        options.stages = true;
        if (!parseRange(value, options.first, options.last)) {
            error = "--stages needs A-B with 0 <= A <= B <= 14, not '" + value + "'";
            return std::nullopt;
        }
    }
    // Whether a flag was given is read from its value differing from the default; a parsed width
    // is at least 320, so above 0 is enough.
    if (!options.window &&
        (!options.screenshotsDir.empty() || options.drawEvery != 1 || !options.quality.empty() || options.width > 0)) {
        error = "--screenshots, --draw-every, --quality and --size need --window";
        return std::nullopt;
    }
    return options;
}

}  // namespace bc
