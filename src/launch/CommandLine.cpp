/*
 * Cuts a command line into words and turns single words into numbers, with nullopt for whatever
 * does not fit. splitWords and restOfLine walk the line with the same scanner, so both agree on
 * where a quoted word ends. The number parsers accept a word only when all of it was used.
 */
#include "launch/CommandLine.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/FromChars.h"

namespace bc {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// from_chars takes a leading '-' but not '+'; allow "+5" and refuse "+-5".
std::string_view withoutPlus(std::string_view word) {
    // A lone "+" stays and is refused later as no number; "++5" loses one plus and fails on the
    // other.
    if (word.size() > 1 && word[0] == '+' && word[1] != '-') word.remove_prefix(1);
    return word;
}

// Length of the UTF-8 sequence starting at `at`, or 0 when it is malformed
// (bad lead byte, missing continuation, overlong form, surrogate, > U+10FFFF).
std::size_t utf8SequenceLength(std::string_view text, std::size_t at) {
    // A plain char may be signed, and bytes from 0x80 up would then compare as negative.
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(at);
    if (lead < 0x80) return 1;
    // Leads 0xC0 and 0xC1 give 0, as they could only begin overlong forms, and so do stray
    // continuation bytes. The lead 0xC3 gives 2.
    std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    // The length is checked before the later bytes are read, so a sequence cut off by the line's
    // end is not read past it.
    if (length == 0 || lead > 0xF4 || at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
    }
    unsigned char second = byte(at + 1);
    if (lead == 0xE0 && second < 0xA0) return 0;   // overlong
    if (lead == 0xED && second >= 0xA0) return 0;  // surrogate
    if (lead == 0xF0 && second < 0x90) return 0;   // overlong
    if (lead == 0xF4 && second >= 0x90) return 0;  // beyond U+10FFFF
    return length;
}

// Scans one word starting at a non-blank position; returns the position after
// it and, if `word` is given, its text with quotes resolved.
std::size_t scanWord(std::string_view line, std::size_t at, std::string* word) {
    bool quoted = false;
    for (; at < line.size(); ++at) {
        char c = line[at];
        if (!quoted && isBlank(c)) break;
        if (c == '"') {
            // A quote only switches the mode and is not copied, so `a"b c"d` is the one word `ab
            // cd`.
            quoted = !quoted;
            continue;
        }
        // Stepping over the escaped character here keeps its quote from closing the group. Outside
        // quotes a backslash is an ordinary character.
        if (quoted && c == '\\' && at + 1 < line.size() && (line[at + 1] == '"' || line[at + 1] == '\\')) c = line[++at];
        if (word != nullptr) *word += c;
    }
    return at;
}

std::size_t skipBlanks(std::string_view line, std::size_t at) {
    while (at < line.size() && isBlank(line[at])) ++at;
    return at;
}

}  // namespace

bool isBlankOrComment(std::string_view line) {
    std::size_t first = skipBlanks(line, 0);
    return first == line.size() || line[first] == '#';
}

std::optional<std::string> findBinaryBytes(std::string_view line) {
    for (std::size_t at = 0; at < line.size();) {
        auto c = static_cast<unsigned char>(line[at]);
        // Control bytes are valid UTF-8 by themselves, so they need these tests before the
        // sequence check.
        if (c == 0) return "the line contains a NUL byte";
        if ((c < 0x20 && c != '\t') || c == 0x7F) return "the line contains a control byte";
        std::size_t length = utf8SequenceLength(line, at);
        if (length == 0) return "the line is not valid UTF-8";
        at += length;
    }
    return std::nullopt;
}

std::vector<std::string> splitWords(std::string_view line) {
    std::vector<std::string> words;
    for (std::size_t at = skipBlanks(line, 0); at < line.size(); at = skipBlanks(line, at)) {
        std::string word;
        at = scanWord(line, at, &word);
        // An empty pair of quotes still adds a word, an empty one.
        words.push_back(std::move(word));
    }
    return words;
}

std::string restOfLine(std::string_view line, std::size_t skipWords) {
    std::size_t at = skipBlanks(line, 0);
    for (std::size_t i = 0; i < skipWords && at < line.size(); ++i) at = skipBlanks(line, scanWord(line, at, nullptr));
    std::size_t end = line.size();
    while (end > at && isBlank(line[end - 1])) --end;
    return std::string(line.substr(at, end - at));
}

std::optional<std::int64_t> parseInteger(std::string_view word) {
    word = withoutPlus(word);
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars stops quietly at the first character it cannot use; comparing `end` refuses
    // "12x".
    if (word.empty() || error != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return value;
}

std::optional<int> parseCount(std::string_view word) {
    const std::optional<std::int64_t> n = parseInteger(word);
    // The range is checked in 64 bits before narrowing: 2147483648 parses but does not fit an int.
    if (!n || *n < 1 || *n > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(*n);
}

std::optional<double> parseNumber(std::string_view word) {
    word = withoutPlus(word);
    double value = 0;
    auto [end, error] = fromChars(word.data(), word.data() + word.size(), value);
    if (word.empty() || error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace bc
