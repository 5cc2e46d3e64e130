// libFuzzer target: driver command lines against the real game (its six
// scenes, the simulated services, an in-memory store), as `brindlecove
// drive` runs them. Any crash, sanitizer report or leak is a finding; a bad
// line answering "!" is not.
//
// Each input is a fresh game. Its lines run until the input ends or
// kMaxCommands have run; commands that run frames are held to a few seconds
// of play each, so an input is judged in milliseconds, not in hours of game
// time (the driver's own limits allow an hour per command).
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "driver/DriverGame.h"
#include "driver/DriverSession.h"
#include "driver/LineReader.h"

namespace {

constexpr std::size_t kMaxCommands = 200;
constexpr std::size_t kMaxLineLength = 4096;
constexpr long kMaxFrames = 300;
constexpr const char* kMaxSeconds = "5";

std::vector<std::string> wordsOf(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

std::string joined(const std::vector<std::string>& words) {
    std::string line;
    for (const std::string& word : words) line += (line.empty() ? "" : " ") + word;
    return line;
}

bool above(const std::string& word, double limit) {
    char* end = nullptr;
    const double value = std::strtod(word.c_str(), &end);
    return end != word.c_str() && value > limit;
}

// `frames`, `seconds` and `until` shortened to at most a few seconds of play.
std::string heldToAFewSeconds(const std::string& line) {
    std::vector<std::string> words = wordsOf(line);
    if (words.empty()) return line;
    const std::string& verb = words[0];
    if (verb == "frames" && words.size() == 2 && above(words[1], kMaxFrames)) words[1] = std::to_string(kMaxFrames);
    else if (verb == "seconds" && words.size() == 2 && above(words[1], 5)) words[1] = kMaxSeconds;
    else if (verb == "until" && words.size() == 2) words.push_back(kMaxSeconds);
    else if (verb == "until" && words.size() == 3 && above(words[2], 5)) words[2] = kMaxSeconds;
    else return line;
    return joined(words);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    bc::LineReader reader(in, kMaxLineLength);
    bc::DriverGame game;
    bc::DriverSession session(game);
    std::size_t commands = 0;
    while (std::optional<bc::InputLine> line = reader.next()) {
        if (!line->tooLong) line->text = heldToAFewSeconds(line->text);
        const bc::SessionStep step = session.execute(*line);
        if (step.kind == bc::SessionStep::Kind::Exit || ++commands >= kMaxCommands) break;
    }
    return 0;
}
