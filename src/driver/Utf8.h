#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace bc {

// The length of the well-formed UTF-8 character that starts at `at` (1 to
// 4), or 0 when the bytes there are no character: a stray continuation byte,
// a cut sequence, an overlong form, a surrogate or a code point past U+10FFFF.
std::size_t utf8CharLength(std::string_view text, std::size_t at);

// The text with every byte that is not part of a well-formed character
// replaced by U+FFFD, so that an answer line is always valid UTF-8.
std::string validUtf8(std::string_view text);

}  // namespace bc
