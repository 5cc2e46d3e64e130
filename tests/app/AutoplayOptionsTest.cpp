// The bot's command line.
#include <gtest/gtest.h>

#include "bot/AutoplayOptions.h"

using namespace bc;

namespace {

TEST(AutoplayOptions, reads_the_stages_and_the_store) {
    std::string error;
    // An empty command line is valid and leaves stages false.
    auto story = parseAutoplayOptions({}, error);
    ASSERT_TRUE(story);
    EXPECT_FALSE(story->stages);

    auto range = parseAutoplayOptions({"--stages", "3-14", "--store", "/tmp/s.db", "--log"}, error);
    ASSERT_TRUE(range) << error;
    EXPECT_TRUE(range->stages);
    EXPECT_EQ(range->first, 3);
    EXPECT_EQ(range->last, 14);
    EXPECT_EQ(range->storePath, "/tmp/s.db");
    EXPECT_TRUE(range->log);

    auto one = parseAutoplayOptions({"--stages", "7"}, error);
    ASSERT_TRUE(one);
    EXPECT_EQ(one->first, 7);
    // A single number sets both ends, so "7" means the range 7 to 7.
    EXPECT_EQ(one->last, 7);
    // Quality stays empty when it is not given, which keeps "not asked for" apart from a named
    // level.
    EXPECT_EQ(one->quality, "");

    auto window = parseAutoplayOptions({"--window", "--quality", "low", "--draw-every", "4", "--size", "640x360"}, error);
    ASSERT_TRUE(window) << error;
    EXPECT_EQ(window->quality, "low");
    EXPECT_EQ(window->drawEvery, 4);
    EXPECT_EQ(window->width, 640);
    EXPECT_EQ(window->height, 360);
}

// Some rows are well formed but lack a partner: "--quality low" and "--size 640x360" are refused
// here without --window, though the test above accepts both with it. "640x360x2" shows that text
// left over after a good size is refused too.
TEST(AutoplayOptions, refuses_a_bad_command_line_with_a_reason) {
    const std::vector<std::vector<std::string>> bad = {
        {"--stages", "5-2"}, {"--stages", "0-15"}, {"--stages", "-3"}, {"--stages", "a-b"},
        {"--stages"},        {"--store"},          {"--fast"},         {"--stages", "1-2-3"},
        {"--quality", "low"}, {"--window", "--quality", "ultra"}, {"--window", "--quality"},
        {"--size", "640x360"}, {"--window", "--size", "640"}, {"--window", "--size", "100x100"},
        {"--window", "--size", "640x360x2"}, {"--window", "--size", "x360"},
    };
    for (const auto& args : bad) {
        // A fresh string for each row, so a reason left by an earlier row cannot pass for this
        // one.
        std::string error;
        EXPECT_FALSE(parseAutoplayOptions(args, error)) << args[0] << (args.size() > 1 ? " " + args[1] : "");
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
