#include "platform/RecentLines.h"

#include <gtest/gtest.h>

#include "platform/DebugLog.h"

namespace bc {
namespace {

TEST(RecentLines, TakingFreesTheLinesAndTheUntakenAreBounded) {
    RecentLines lines(4);
    for (const char* line : {"a", "b", "c"}) lines.push(line);
    EXPECT_EQ(lines.take(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(lines.kept().empty());
    EXPECT_EQ(lines.kept().capacity(), 0u) << "taken lines are freed";
    for (const char* line : {"d", "e", "f", "g", "h"}) lines.push(line);
    // Past the limit the oldest half goes; the count of lines written stays.
    EXPECT_EQ(lines.kept(), (std::vector<std::string>{"f", "g", "h"}));
    EXPECT_EQ(lines.written(), 8u);
    EXPECT_EQ(lines.dropped(), 2u);
}

// 100,000 lines that nobody reads, as in a long window session.
TEST(RecentLines, ALogNobodyReadsStaysWithinItsLimit) {
    DebugLog log;
    for (int i = 0; i < 100000; ++i) log.warning("line " + std::to_string(i));
    EXPECT_LE(log.all().size(), RecentLines::kDefaultLimit);
    EXPECT_EQ(log.all().back(), "warning: line 99999");
    EXPECT_EQ(log.written(), 100000u);
    EXPECT_EQ(log.takeRecent().back(), "warning: line 99999");
    EXPECT_TRUE(log.takeRecent().empty());
}

}  // namespace
}  // namespace bc
