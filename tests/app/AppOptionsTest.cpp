/*
 * Runs parseAppOptions over a table of argument lists and checks the quality it returns, or that
 * it returns nothing and leaves an error text.
 */
#include <gtest/gtest.h>

#include "launch/AppOptions.h"

namespace bc {
namespace {

TEST(AppOptions, QualityIsOneOfThreeLevels) {
    struct Case {
        std::vector<std::string> args;
        const char* quality;  // nullptr: refused
    };
    const std::vector<Case> cases = {
        {{}, "high"},
        {{"--quality", "low"}, "low"},
        {{"--quality", "medium", "--timing"}, "medium"},
        {{"--quality", "ultra"}, nullptr},
        {{"--quality"}, nullptr},
    };
    for (const Case& c : cases) {
        std::string error;
        auto options = parseAppOptions(c.args, error);
        if (!c.quality) {
            EXPECT_FALSE(options) << c.args.size();
            // The text must name the option, so a refusal on other grounds does not pass.
            EXPECT_NE(error.find("--quality"), std::string::npos) << error;
            continue;
        }
        ASSERT_TRUE(options) << error;
        EXPECT_EQ(options->quality, c.quality);
    }
}

}  // namespace
}  // namespace bc
