/*
 * Checks the lines that state what a command should answer: how they are recognised, parsed,
 * matched against a Response and described. A line with = compares JSON values, ~ looks for a
 * piece of text in a success, and ! asks for a failure, with or without a given text. parsed()
 * turns a line into an Expectation for the matching and describing tests, while the refusal test
 * calls parse directly to see its error.
 */
#include "driver/Expectation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace bc {
namespace {

using nlohmann::json;

// For lines that should parse. On failure the check marks the test as failed, and noError() stands
// in so that the caller still gets a usable object.
Expectation parsed(const std::string& line) {
    std::string error;
    std::optional<Expectation> expectation = Expectation::parse(line, error);
    EXPECT_TRUE(expectation) << line << ": " << error;
    return expectation.value_or(Expectation::noError());
}

// The first character that is not a space decides, so "  = 2" counts and "# = 1" is a comment.
TEST(Expectation, RecognisesExpectationLines) {
    for (const char* line : {"= 1", "=1", "~ x", "! unknown", "!", "  = 2"}) EXPECT_TRUE(Expectation::isExpectationLine(line)) << line;
    for (const char* line : {"", "  ", "scene", "text #x", "# = 1"}) EXPECT_FALSE(Expectation::isExpectationLine(line)) << line;
}

TEST(Expectation, RefusesAnEqualsLineWithoutAJsonValue) {
    // "= 1 2" starts with a valid value but has more after it, and "= MainScene" lacks the quotes
    // that a JSON string needs.
    for (const char* line : {"=", "= ", "= {", "= MainScene", "= 1 2", "= nan"}) {
        std::string error;
        EXPECT_FALSE(Expectation::parse(line, error)) << line;
        EXPECT_EQ(error, "a JSON value after '='") << line;
    }
}

TEST(Expectation, MatchesResponsesByKind) {
    struct Case {
        const char* expectation;
        Response response;
        bool matches;
    };
    const json log = json::array({"info: Loaded MainScene", "warning: no \"route\" set"});
    // Numbers need only be close: 1/3 is within about 0.00003 of 0.3333. The ~ lines search the
    // value as JSON text, so "31" is not in 3.125 but ".12" is. They also search the plain strings
    // of an array, where the quotes around "route" have no backslashes. Kind comes before content:
    // the failure "500" does not satisfy "= 500".
    const Case cases[] = {
        {"= 500", Response::success(500), true},
        {"= 500", Response::success(500.00004), true},
        {"= 500", Response::success(501), false},
        {"= 500", Response::failure("500"), false},
        {"= \"MainScene\"", Response::success("MainScene"), true},
        {"= null", Response::success(), true},
        {"= null", Response::success(std::nan("")), true},  // checked as printed: NaN prints null
        {"= 0.3333", Response::success(1.0 / 3.0), true},
        {"=[1, 2]", Response::success(json::array({1, 2.0})), true},
        {"~ dealer", Response::success("Go and Meet the dealer for new house...."), true},
        {"~ Dealer", Response::success("Go and Meet the dealer"), false},
        {"~ \"Main", Response::success("MainScene"), true},  // the value written as JSON
        {"~ 31", Response::success(3.125), false},
        {"~ .12", Response::success(3.125), true},
        {"~ Loaded Main", Response::success(log), true},
        {"~ no \"route\"", Response::success(log), true},  // a string of the array, unescaped
        {"~ nothing", Response::success(log), false},
        {"~ Goal", Response::success(json{{"tag", "Goal"}}), true},
        {"~ Goal", Response::failure("Goal"), false},
        {"~", Response::success(), true},
        {"! unknown", Response::failure("unknown command: jump"), true},
        {"!  unknown  ", Response::failure("unknown command: jump"), true},
        {"! not pressable", Response::failure("unknown command: jump"), false},
        {"! unknown", Response::success("unknown"), false},
        {"!", Response::failure("anything"), true},
        {"!", Response::success(), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parsed(c.expectation).matches(c.response), c.matches)
            << c.expectation << " against " << formatResponse(c.response);
    }
}

TEST(Expectation, WithoutALineAnySuccessWillDo) {
    // The value plays no part: false is still a successful answer.
    EXPECT_TRUE(Expectation::noError().matches(Response::success(false)));
    EXPECT_FALSE(Expectation::noError().matches(Response::failure("timeout")));
}

// The description is put in a standard form, not echoed: extra spaces go, and "~dealer" gains the
// space after its sign.
TEST(Expectation, DescribesItselfAsWritten) {
    EXPECT_EQ(parsed("=  500 ").describe(), "= 500");
    EXPECT_EQ(parsed("~dealer").describe(), "~ dealer");
    EXPECT_EQ(parsed("! unknown").describe(), "! unknown");
    EXPECT_EQ(parsed("!").describe(), "!");
    EXPECT_EQ(Expectation::noError().describe(), "no error");
}

}  // namespace
}  // namespace bc
