#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bc {

// Helpers for reading one driver command line.

// True for a line that prints nothing: empty, only spaces/tabs, or whose first
// non-blank character is '#'. (A `#name` reference never starts a line, so it
// cannot be mistaken for a comment.)
bool isBlankOrComment(std::string_view line);

// Why the line cannot be a command — it holds a NUL or another control byte
// (tab excepted), or is not valid UTF-8 — or nullopt when it is clean text.
std::optional<std::string> findBinaryBytes(std::string_view line);

// Splits a command into words at runs of spaces and tabs. Double quotes group
// a part of a word that contains blanks (`#"Main Camera"/0` is the one word
// `#Main Camera/0`); inside quotes `\"` and `\\` stand for `"` and `\`. An
// unterminated quote runs to the end of the line. Nothing else is special, so
// brackets, dots, slashes, '#' and '@' stay inside their word.
std::vector<std::string> splitWords(std::string_view line);

// The raw text after the first `skipWords` words (quotes counted as
// splitWords does), without surrounding blanks — for commands that take free
// text, e.g. `consent fail load No network here`. Empty when nothing follows.
std::string restOfLine(std::string_view line, std::size_t skipWords);

// A whole word as a decimal integer ("-3", "+7", "12"), or nullopt.
std::optional<std::int64_t> parseInteger(std::string_view word);

// A whole word as a count of at least 1 that fits an int ("3"), or nullopt.
std::optional<int> parseCount(std::string_view word);

// A whole word as a finite decimal number ("1", "-0.25", "1e3"), or nullopt;
// "nan" and "inf" are refused.
std::optional<double> parseNumber(std::string_view word);

}  // namespace bc
