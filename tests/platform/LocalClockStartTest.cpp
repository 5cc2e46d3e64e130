// The clocks a run can start on: the headless default is a fixed morning,
// a player's run starts at the machine's local time.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Engine.h"
#include "platform/LocalClock.h"

namespace bc {
namespace {

TEST(LocalClockStart, HeadlessRunsStartOnAFixedMorningAndPlayersRunsToday) {
    Engine engine;
    EXPECT_EQ(formatIsoDateTime(engine.clock().dateTime()), "2026-12-23T10:00:00");

    ManualClock today = ManualClock::startingNow();
    const SystemClock machine;
    EXPECT_NEAR(today.now(), machine.now(), 2.0);
    // It is the machine's local time, not UTC: the same calendar fields as localtime.
    const std::time_t utc = std::time(nullptr);
    std::tm local{};
    localtime_r(&utc, &local);
    EXPECT_EQ(today.dateTime().year, local.tm_year + 1900);
    EXPECT_EQ(today.dateTime().day, local.tm_mday);
    EXPECT_NEAR(today.dateTime().hour * 60 + today.dateTime().minute, local.tm_hour * 60 + local.tm_min, 1);

    // Its seconds are the frames': a minute of frames is a minute on it.
    const double before = today.now();
    today.advance(60);
    EXPECT_DOUBLE_EQ(today.now() - before, 60);
}

}  // namespace
}  // namespace bc
