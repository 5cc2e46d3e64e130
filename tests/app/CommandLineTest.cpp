/*
 * Pins down how a typed or scripted line becomes words, numbers, skipped lines or a refusal, using
 * tables of literal inputs and expected results. The six functions take plain strings, so nothing
 * here starts an engine and no state passes from one test to the next. A change to quoting, number
 * syntax or accepted bytes shows up as a failing row.
 */
#include "launch/CommandLine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace bc {
namespace {

using Words = std::vector<std::string>;

TEST(CommandLine, SplitsWordsAtBlanksKeepingReferencesWhole) {
    struct Case {
        std::string line;
        Words words;
    };
    // Quotes may open inside a word without ending it: #"Main Camera"/0 is one word, and the
    // quotes are dropped. Inside quotes a backslash escapes a quote or another backslash. An empty
    // pair still makes an empty word, while bare blanks make none, and an unclosed quote takes
    // everything up to the end.
    const Case cases[] = {
        {"", {}},
        {"   \t ", {}},
        {"scene", {"scene"}},
        {"  frames\t\t60  ", {"frames", "60"}},
        {"text GameManager.timeLine[2].timeLine[1]", {"text", "GameManager.timeLine[2].timeLine[1]"}},
        {"visible GameManager.levels[3]/0/0", {"visible", "GameManager.levels[3]/0/0"}},
        {"active #Player @Respawn", {"active", "#Player", "@Respawn"}},
        {"press #\"Main Camera\"/0", {"press", "#Main Camera/0"}},
        {"say \"a \\\"quoted\\\" \\\\ word\"", {"say", "a \"quoted\" \\ word"}},
        {"say \"\"", {"say", ""}},
        {"say \"runs to the end", {"say", "runs to the end"}},
        {"path a\\b", {"path", "a\\b"}},  // backslash is literal outside quotes
    };
    for (const Case& c : cases) EXPECT_EQ(splitWords(c.line), c.words) << "line: " << c.line;
}

TEST(CommandLine, RestOfLineIsTheRawTextAfterSomeWords) {
    struct Case {
        std::string line;
        std::size_t skip;
        std::string rest;
    };
    // Words are counted by the same quoting rule: in the fourth row, say and "two words" are the
    // two skipped, and the rest keeps its quotes. Inner blanks stay as typed, outer ones are
    // trimmed, and skipping more words than there are gives an empty string.
    const Case cases[] = {
        {"consent fail load  No network,  sorry \t", 3, "No network,  sorry"},
        {"consent fail load", 3, ""},
        {"consent fail", 5, ""},
        {"  say \"two words\" then \"more\"", 2, "then \"more\""},
        {"  x", 0, "x"},
    };
    for (const Case& c : cases) EXPECT_EQ(restOfLine(c.line, c.skip), c.rest) << "line: " << c.line;
}

TEST(CommandLine, ParsesWholeWordsAsNumbers) {
    struct IntCase {
        const char* word;
        std::optional<std::int64_t> value;
    };
    // The whole word must be one decimal integer with at most one sign, so 12x gives nothing
    // rather than 12. Twenty nines exceed the 64-bit range and are refused, not clamped.
    const IntCase ints[] = {
        {"0", 0}, {"42", 42}, {"-3", -3}, {"+7", 7}, {"", std::nullopt}, {"+", std::nullopt},
        {"+-1", std::nullopt}, {"1.5", std::nullopt}, {"12x", std::nullopt}, {" 1", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    for (const IntCase& c : ints) EXPECT_EQ(parseInteger(c.word), c.value) << "word: " << c.word;

    struct NumberCase {
        const char* word;
        std::optional<double> value;
    };
    // Only finite values pass: 1e999 is well formed but overflows a double, so it is refused like
    // inf.
    const NumberCase numbers[] = {
        {"1", 1.0}, {"-0.25", -0.25}, {"+2.5", 2.5}, {"1e3", 1000.0}, {".5", 0.5},
        {"nan", std::nullopt}, {"inf", std::nullopt}, {"-inf", std::nullopt}, {"1e999", std::nullopt},
        {"0x10", std::nullopt}, {"1,5", std::nullopt}, {"", std::nullopt},
    };
    for (const NumberCase& c : numbers) EXPECT_EQ(parseNumber(c.word), c.value) << "word: " << c.word;
}

TEST(CommandLine, RecognisesBlankLinesAndComments) {
    EXPECT_TRUE(isBlankOrComment(""));
    EXPECT_TRUE(isBlankOrComment(" \t"));
    EXPECT_TRUE(isBlankOrComment("# a comment"));
    EXPECT_TRUE(isBlankOrComment("   #indented"));
    EXPECT_FALSE(isBlankOrComment("active #Player"));
    EXPECT_FALSE(isBlankOrComment("x"));
}

TEST(CommandLine, FindsBinaryBytesAndMalformedUtf8) {
    struct Case {
        std::string line;
        const char* problem;  // a word of the reason, or nullptr for clean text
    };
    // The NUL row passes its length, 3, because a string built from the bare literal would stop
    // after the a and hold no NUL.
    const Case cases[] = {
        {"text #Player\tx", nullptr},
        {"text \"h\xc3\xa9llo\" \xe2\x82\xac \xf0\x9f\x98\x80", nullptr},  // é € and an emoji
        {std::string("a\0b", 3), "NUL"},
        {"a\x01", "control"},
        {"a\x1b[A", "control"},  // an arrow key from a terminal
        {"a\x7f", "control"},
        {"\xff", "UTF-8"},
        {"\xc3", "UTF-8"},              // truncated sequence
        {"\xc3(", "UTF-8"},             // bad continuation byte
        {"\xc0\xaf", "UTF-8"},          // overlong '/'
        {"\xe0\x80\xaf", "UTF-8"},      // overlong '/'
        {"\xed\xa0\x80", "UTF-8"},      // a UTF-16 surrogate
        {"\xf4\x90\x80\x80", "UTF-8"},  // beyond U+10FFFF
    };
    for (const Case& c : cases) {
        auto problem = findBinaryBytes(c.line);
        if (c.problem == nullptr) {
            EXPECT_FALSE(problem) << testing::PrintToString(c.line) << ": " << problem.value_or("");
        } else {
            // Must be an ASSERT: the next line dereferences the optional.
            ASSERT_TRUE(problem) << testing::PrintToString(c.line);
            EXPECT_NE(problem->find(c.problem), std::string::npos) << *problem;
        }
    }
}

}  // namespace
}  // namespace bc
