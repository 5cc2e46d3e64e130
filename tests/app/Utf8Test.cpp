#include "driver/Utf8.h"

#include <gtest/gtest.h>

namespace bc {
namespace {

TEST(Utf8, WholeCharactersAreKeptAndEveryOtherByteIsReplaced) {
    struct Case {
        std::string in, out;
    };
    const std::string r = "\xEF\xBF\xBD";  // U+FFFD
    const Case cases[] = {
        {"plain", "plain"},
        {"\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9"},             // é
        {"\xE2\x82\xAC \xF0\x9F\x98\x80", "\xE2\x82\xAC \xF0\x9F\x98\x80"},  // € and an emoji
        {"a\xC3", "a" + r},                                       // cut at the end
        {"\x80x", r + "x"},                                       // a stray continuation byte
        {"\xC0\xAF", r + r},                                      // an overlong '/'
        {"\xED\xA0\x80", r + r + r},                              // a surrogate
        {"\xF4\x90\x80\x80", r + r + r + r},                      // past U+10FFFF
        {"\xFF", r},
    };
    for (const Case& c : cases) EXPECT_EQ(validUtf8(c.in), c.out) << c.in;
    EXPECT_EQ(utf8CharLength("\xF0\x9F\x98\x80", 0), 4u);
    EXPECT_EQ(utf8CharLength("\xF0\x9F\x98", 0), 0u);
}

}  // namespace
}  // namespace bc
