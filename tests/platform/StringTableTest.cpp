// What the screen shows for the scripts' texts.
#include <gtest/gtest.h>

#include <string>

#include "platform/Engine.h"
#include "platform/ui/StringTable.h"

namespace bc {
namespace {

// Checks what StringTable::shown returns for a written text under a given language and control
// scheme, and that an engine keeps the look set on it. Each ShownCase row runs through the one
// parameterised test, so a further text needs only a further row. The choice stored per engine is
// tested apart, at the end.
struct ShownCase {
    const char* name;
    std::string written;
    TextLook look;
    std::string shown;
};
// gtest finds this overload through the argument's namespace and prints the case name on a
// failure, in place of the struct's raw bytes.
void PrintTo(const ShownCase& c, std::ostream* os) { *os << c.name; }

class StringTableShown : public ::testing::TestWithParam<ShownCase> {};

TEST_P(StringTableShown, ShowsTheTextOfTheLookAsked) {
    EXPECT_EQ(StringTable::shown(GetParam().written, GetParam().look), GetParam().shown);
}

// The language is an index: in the rows below 0 gives English and 1 German.
const TextLook kEnglishKeys{0, Controls::Keys};
const TextLook kEnglishTouch{0, Controls::Touch};
const TextLook kGermanKeys{1, Controls::Keys};

// The closing lambda makes each name part of a test name, so names must be unique and hold only
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Texts, StringTableShown,
    ::testing::Values(
        ShownCase{"MendedEnglish", "Go to park and get more coins to rent a new House...", kEnglishKeys,
                  "Go to the park and collect more coins to rent a new house."},
        ShownCase{"GoodEnglishStaysAsWritten", "Watch the timer. Good luck!", kEnglishKeys, "Watch the timer. Good luck!"},
        ShownCase{"UnknownTextAsWritten", "04:59", kGermanKeys, "04:59"},
        ShownCase{"German", "Resume", kGermanKeys, "Weiter"},
        ShownCase{"GermanOfAMendedLine", "Yes I find it...", kGermanKeys, "Ja, ich habe es gefunden..."},
        ShownCase{"KeysNamedForTheJoystick", "Move the joystick to walk.", kEnglishKeys,
                  "Walk with W, A, S and D (or the arrow keys, or a pad's left stick)."},
        ShownCase{"TouchKeepsTheJoystick", "Move the joystick to walk.", kEnglishTouch, "Move the joystick to walk."},
        ShownCase{"ClickForTap", "Tap what glows", kEnglishKeys, "Click what glows"},
        ShownCase{"ALanguageOutOfRangeIsEnglish", "Resume", TextLook{7, Controls::Keys}, "Resume"}),
    [](const ::testing::TestParamInfo<ShownCase>& info) { return std::string(info.param.name); });

TEST(StringTableLook, EnglishWithKeysUntilSet) {
    Engine engine;
    EXPECT_EQ(StringTable::lookOf(engine).language, 0);
    EXPECT_EQ(StringTable::lookOf(engine).controls, Controls::Keys);
    StringTable::setLook(engine, {1, Controls::Touch});
    EXPECT_EQ(StringTable::lookOf(engine).language, 1);
    EXPECT_EQ(StringTable::lookOf(engine).controls, Controls::Touch);
    // Two languages make 0 and 1 the valid indices, so the 7 used above is out of range.
    EXPECT_EQ(StringTable::languages().size(), 2u);
}

}  // namespace
}  // namespace bc
