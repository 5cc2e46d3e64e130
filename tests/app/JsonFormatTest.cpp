/*
 * Checks how answers are written as text. formatJson turns a value into compact JSON with short,
 * readable numbers, and formatResponse puts "= " or "! " before a result so that it always fits on
 * one line. Because printing rounds, one test reads the numbers back and bounds what was lost.
 */
#include "driver/JsonFormat.h"
#include "driver/Response.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace bc {
namespace {

using nlohmann::json;

TEST(JsonFormat, WritesValuesCompactlyWithReadableNumbers) {
    struct Case {
        json value;
        const char* text;
    };
    // Fractions are rounded to six decimals with trailing zeros removed, so 1/3 gives 0.333333 and
    // 1e-7 gives 0, with no minus sign left on -1e-7. JSON has no NaN or infinity, hence null for
    // both.
    const Case cases[] = {
        {nullptr, "null"},
        {true, "true"},
        {42, "42"},
        {-7, "-7"},
        {std::numeric_limits<std::uint64_t>::max(), "18446744073709551615"},
        {2.0, "2"},
        {-3.0, "-3"},
        {0.5, "0.5"},
        {0.1f, "0.1"},  // a float's binary noise is not printed
        {1.0 / 3.0, "0.333333"},
        {1234.5678, "1234.5678"},
        {1e-7, "0"},
        {-1e-7, "0"},
        {-0.0, "0"},
        {123456789012.25, "123456789012.25"},
        {1e20, "1e+20"},
        {std::nan(""), "null"},
        {std::numeric_limits<double>::infinity(), "null"},
        {"Go and Meet the dealer", "\"Go and Meet the dealer\""},
        {"say \"hi\"\n\\", "\"say \\\"hi\\\"\\n\\\\\""},
        {"caf\xc3\xa9", "\"caf\xc3\xa9\""},          // UTF-8 stays as it is
        {"bad \xff", "\"bad \xef\xbf\xbd\""},          // invalid UTF-8 becomes U+FFFD
        {json::array({1, 2.5, "a", json::array({true, nullptr})}), "[1,2.5,\"a\",[true,null]]"},
        {json::array(), "[]"},
        {json{{"tag", "Respawn"}, {"name", "Goal"}}, "{\"name\":\"Goal\",\"tag\":\"Respawn\"}"},
        {json::object(), "{}"},
    };
    for (const Case& c : cases) EXPECT_EQ(formatJson(c.value), c.text) << c.value.dump();
}

TEST(JsonFormat, PrintedFloatsReadBackWithinTheScenarioTolerance) {
    for (double x : {0.1, 0.123456789, -98765.4321, 59.999999, 1e14 + 0.3, 1e15 + 2.0, -1e300}) {
        double back = json::parse(formatJson(x)).get<double>();
        // The allowed error is 1e-4 up to a size of 1e12 and grows with the number after that: for
        // 1e14 the factor is 100, which allows 0.01.
        EXPECT_LE(std::fabs(back - x), 1e-4 * std::max(1.0, std::fabs(x) * 1e-12)) << x;
    }
}

TEST(Response, PrintsOneLinePerResponse) {
    EXPECT_EQ(formatResponse(Response::success()), "= null");
    EXPECT_EQ(formatResponse(Response::success(json::array({"a"}))), "= [\"a\"]");
    EXPECT_EQ(formatResponse(Response::failure("unknown reference: #Foo")), "! unknown reference: #Foo");
    // CR and LF together become one space, not two, so the message stays on one line.
    EXPECT_EQ(formatResponse(Response::failure("first\nsecond\r\nthird")), "! first second third");
    // The length 5 keeps the NUL in the string. It is printed as a question mark, while the tab
    // stays.
    EXPECT_EQ(formatResponse(Response::failure(std::string("a\0b\tc", 5))), "! a?b\tc");
    EXPECT_EQ(formatResponse(Response::failure("")), "! error");
}

}  // namespace
}  // namespace bc
