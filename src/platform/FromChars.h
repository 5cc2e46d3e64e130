#pragma once
// Floating-point from_chars where the standard library has it, and the same
// reading made with strtod where it does not (the browser build's library).
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>
#include <system_error>

namespace bc {

inline std::from_chars_result fromChars(const char* first, const char* last, double& value) {
#if defined(__cpp_lib_to_chars)
    return std::from_chars(first, last, value);
#else
    // strtod also reads leading blanks and a hexadecimal "0x" form, which
    // from_chars does not: refused, or read up to the 'x', as it would.
    const std::string text(first, last);
    const char* begin = text.c_str();
    if (text.empty() || std::isspace(static_cast<unsigned char>(text[0]))) return {first, std::errc::invalid_argument};
    const std::size_t digits = text[0] == '-' ? 1 : 0;
    if (text.size() > digits + 1 && text[digits] == '0' && (text[digits + 1] == 'x' || text[digits + 1] == 'X')) {
        value = digits ? -0.0 : 0.0;
        return {first + digits + 1, std::errc()};
    }
    char* end = nullptr;
    errno = 0;
    const double read = std::strtod(begin, &end);
    if (end == begin) return {first, std::errc::invalid_argument};
    if (errno == ERANGE) return {first + (end - begin), std::errc::result_out_of_range};
    value = read;
    return {first + (end - begin), std::errc()};
#endif
}

}  // namespace bc
