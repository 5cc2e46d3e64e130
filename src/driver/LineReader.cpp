/*
 * Pulls bytes straight from the stream's buffer until a newline or the end, storing only up to the
 * limit but consuming the whole line.
 */
#include "driver/LineReader.h"

#include <streambuf>

namespace bc {

LineReader::LineReader(std::istream& in, std::size_t maxLength) : in_(in), maxLength_(maxLength) {}

std::optional<InputLine> LineReader::next() {
    std::streambuf* buffer = in_.rdbuf();
    if (buffer == nullptr || !in_.good()) return std::nullopt;

    InputLine line;
    bool sawAnything = false;
    using Traits = std::streambuf::traits_type;
    for (;;) {
        Traits::int_type c = buffer->sbumpc();
        if (Traits::eq_int_type(c, Traits::eof())) {
            // sbumpc() leaves the stream's state alone, so it is set here for the next call to
            // stop at once.
            in_.setstate(std::ios::eofbit);
            if (!sawAnything) return std::nullopt;
            break;
        }
        sawAnything = true;
        if (Traits::to_char_type(c) == '\n') break;
        // One byte beyond the limit is kept so a "\r" of "\r\n" fits.
        if (line.text.size() <= maxLength_) {
            line.text += Traits::to_char_type(c);
        } else {
            line.tooLong = true;
        }
    }
    // With a limit of 4, "abcd\r\n" loses its "\r" and fits, while "abcde\n" is cut to "abcd" and
    // flagged.
    if (!line.tooLong && !line.text.empty() && line.text.back() == '\r') line.text.pop_back();
    if (line.text.size() > maxLength_) {
        line.tooLong = true;
        line.text.resize(maxLength_);
    }
    line.number = ++lineNumber_;
    return line;
}

}  // namespace bc
