#pragma once
#include <cstddef>
#include <istream>
#include <optional>
#include <string>

namespace bc {

// One line of driver input.
struct InputLine {
    std::string text;         // without "\n" or "\r\n"; for a too-long line only its first maxLength bytes
    std::size_t number = 0;   // 1-based line number in the input
    bool tooLong = false;     // the line had more than maxLength bytes; the rest was skipped
};

// Reads an input stream line by line, robust against whatever a pipe or file
// may hold: an unterminated last line is still a line, "\r\n" ends a line like
// "\n", bytes are passed through untouched (NUL included), and a line longer
// than maxLength is truncated and flagged instead of being buffered whole, so a
// 10 MB line costs maxLength bytes of memory.
//
// Reads byte by byte from the stream's buffer and returns as soon as a line end
// arrives, so it never waits for more input than one line.
class LineReader {
public:
    static constexpr std::size_t defaultMaxLength = 64 * 1024;

    explicit LineReader(std::istream& in, std::size_t maxLength = defaultMaxLength);

    // The next line, or nullopt at the end of the input.
    std::optional<InputLine> next();

private:
    std::istream& in_;
    std::size_t maxLength_;
    std::size_t lineNumber_ = 0;
};

}  // namespace bc
