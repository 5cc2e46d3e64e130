/*
 * Checks jsonMatches, which compares an expected JSON value with an actual one and forgives small
 * differences between numbers. Types other than numbers must agree exactly, and arrays and objects
 * are compared element by element with the same tolerance inside.
 */
#include "driver/JsonMatch.h"

#include <gtest/gtest.h>

namespace bc {
namespace {

using nlohmann::json;

TEST(JsonMatch, ComparesValuesWithANumberTolerance) {
    struct Case {
        const char* expected;
        const char* actual;
        bool matches;
    };
    // The tolerance lies between 0.00009, which passes, and 0.0002, which does not. As doubles,
    // 9007199254740993 and its neighbour ending in 2 would be equal, since 2^53 + 1 has no double
    // of its own. Likewise, -1 turned into an unsigned 64-bit number would equal
    // 18446744073709551615. Order counts in arrays but not in objects, and a missing or extra key
    // is a mismatch on either side.
    const Case cases[] = {
        {"1", "1", true},
        {"1", "1.0", true},
        {"1.0", "1", true},
        {"0.5", "0.50009", true},
        {"0.5", "0.49991", true},
        {"0.5", "0.5002", false},
        {"-2", "-2.00001", true},
        {"1", "2", false},
        {"0", "-0.0", true},
        {"9007199254740993", "9007199254740992", false},  // integers are exact, not via double
        {"-1", "18446744073709551615", false},             // signed against unsigned
        {"18446744073709551615", "18446744073709551615", true},
        {"1", "true", false},
        {"0", "false", false},
        {"0", "null", false},
        {"null", "null", true},
        {"true", "true", true},
        {"\"1\"", "1", false},
        {"\"MainScene\"", "\"MainScene\"", true},
        {"\"MainScene\"", "\"mainscene\"", false},
        {"\"a\"", "\"a \"", false},
        {"[]", "[]", true},
        {"[1,2,3]", "[1.0,2.00005,3]", true},
        {"[1,2,3]", "[1,2]", false},
        {"[1,2]", "[1,2,3]", false},
        {"[1,2]", "[2,1]", false},
        {"[[1,[2.5]],\"x\"]", "[[1.0,[2.50001]],\"x\"]", true},
        {"[[1,[2.5]],\"x\"]", "[[1.0,[2.6]],\"x\"]", false},
        {"[1]", "1", false},
        {"{\"tag\":\"Goal\",\"name\":\"g\"}", "{\"name\":\"g\",\"tag\":\"Goal\"}", true},
        {"{\"pos\":[1,2]}", "{\"pos\":[1.00001,2]}", true},
        {"{\"a\":1}", "{\"a\":1,\"b\":2}", false},
        {"{\"a\":1,\"b\":2}", "{\"a\":1}", false},
        {"{\"a\":1}", "{\"b\":1}", false},
        {"{}", "[]", false},
    };
    for (const Case& c : cases) {
        // Both sides are parsed from text, which keeps 1 an integer and 1.0 a floating-point
        // number, so the mixed comparisons really are mixed.
        EXPECT_EQ(jsonMatches(json::parse(c.expected), json::parse(c.actual)), c.matches)
            << "expected " << c.expected << " actual " << c.actual;
    }
}

}  // namespace
}  // namespace bc
