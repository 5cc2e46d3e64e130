#pragma once
// Floating-point from_chars and to_chars where the standard library has
// them, and the same made with strtod and snprintf where it does not (the
// browser build's library).
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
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

// The shortest text that reads back as the same value.
inline std::to_chars_result toChars(char* first, char* last, double value) {
#if defined(__cpp_lib_to_chars)
    return std::to_chars(first, last, value);
#else
    for (int precision = 1; precision <= 17; ++precision) {
        const int n = std::snprintf(first, static_cast<std::size_t>(last - first), "%.*g", precision, value);
        if (n < 0 || n >= last - first) return {last, std::errc::value_too_large};
        if (std::strtod(first, nullptr) == value || precision == 17) return {first + n, std::errc()};
    }
    return {last, std::errc::value_too_large};
#endif
}

// Fixed notation with `precision` digits after the point.
inline std::to_chars_result toCharsFixed(char* first, char* last, double value, int precision) {
#if defined(__cpp_lib_to_chars)
    return std::to_chars(first, last, value, std::chars_format::fixed, precision);
#else
    const int n = std::snprintf(first, static_cast<std::size_t>(last - first), "%.*f", precision, value);
    if (n < 0 || n >= last - first) return {last, std::errc::value_too_large};
    return {first + n, std::errc()};
#endif
}

}  // namespace bc
