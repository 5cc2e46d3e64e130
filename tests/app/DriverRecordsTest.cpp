// The driver's records in a long session that never reads them.
#include "SandboxDriver.h"

#include "platform/RecentLines.h"

namespace bc {
namespace {

using test::SandboxDriver;

// 3,000 starts of the boot scene write log lines, events and ad calls that
// nobody takes: each record keeps its latest lines only, and taking one
// frees it.
TEST_F(SandboxDriver, RecordsNobodyReadsStayBoundedAndTakingThemEmptiesThem) {
    for (int i = 0; i < 3000; ++i) ASSERT_EQ(send("load Boot"), "= \"Boot\"");
    for (const char* record : {"log", "events", "sounds", "links", "ads"}) {
        SCOPED_TRACE(record);
        const nlohmann::json lines = value(record);
        ASSERT_TRUE(lines.is_array());
        EXPECT_LE(lines.size(), RecentLines::kDefaultLimit);
        EXPECT_EQ(value(record), nlohmann::json::array());
    }
    EXPECT_TRUE(engine().log().all().empty());
}

}  // namespace
}  // namespace bc
