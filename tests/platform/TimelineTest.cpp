/*
 * Checks that a timeline runs timed calls in time order, counted in frames of 1/60 s, and that it
 * follows the active state of its object and the engine's time scale. The fixture builds a hidden
 * cutscene with three calls that append to one shared list. A test may add further calls, then
 * shows the object, runs frames and compares the list. Showing the object is what starts playback,
 * so it comes after the calls are set up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClickProbe.h"
#include "platform/Engine.h"
#include "platform/Timeline.h"

namespace bc {
namespace {

using Lines = std::vector<std::string>;

// A hidden timeline object with calls at 0, 1 and 2.5 seconds, as a stage's
// cutscene sits in the scene until it is shown.
class TimelineTest : public ::testing::Test {
protected:
    Engine engine;
    ClickProbe& probe = engine.createObject("Director").addComponent<ClickProbe>();
    GameObject& cutscene = engine.createObject("Timeline0");
    Timeline& timeline = cutscene.addComponent<Timeline>();
    Lines calls;

    void SetUp() override {
        // Hidden before the calls are added, so that each test chooses the frame playback starts
        // in. The 2.5 s call is added ahead of the 1.0 s one, so the running order has to come
        // from the times.
        cutscene.setActive(false);
        timeline.add(0.0, [this] { calls.push_back("hide skip"); }, "hide skip");
        timeline.add(2.5, [this] { calls.push_back("end"); }, "end");
        timeline.add(1.0, [this] { calls.push_back("line"); }, "line");
    }
    // Frames of 1/60 s; a call at t seconds runs in frame round(t * 60).
    void frames(int n) { engine.runFrames(n); }
};

TEST_F(TimelineTest, CallsRunInTimeOrderWhenTheirTimeIsReached) {
    frames(10);
    EXPECT_TRUE(calls.empty()) << "a hidden timeline plays nothing";

    cutscene.setActive(true);
    frames(1);
    EXPECT_EQ(calls, Lines{"hide skip"});
    frames(58);
    EXPECT_EQ(calls, Lines{"hide skip"});
    frames(1);  // 1.0 s after the start
    EXPECT_EQ(calls, (Lines{"hide skip", "line"}));
    frames(90);
    EXPECT_EQ(calls, (Lines{"hide skip", "line", "end"}));
    EXPECT_FALSE(timeline.isPlaying());
    EXPECT_DOUBLE_EQ(timeline.time(), 2.5);
    EXPECT_DOUBLE_EQ(timeline.duration(), 2.5);
}

TEST_F(TimelineTest, ShowingAgainRestartsFromTheBeginning) {
    cutscene.setActive(true);
    // 70 frames lie past the call at 1.0 s (frame 60) and short of the one at 2.5 s (frame 150).
    frames(70);
    cutscene.setActive(false);
    frames(200);
    EXPECT_EQ(calls, (Lines{"hide skip", "line"})) << "hidden: stopped before its end";

    cutscene.setActive(true);
    frames(200);
    EXPECT_EQ(calls, (Lines{"hide skip", "line", "hide skip", "line", "end"}));
}

TEST_F(TimelineTest, NothingRunsAtTimeScaleZero) {
    engine.setTimeScale(0);
    cutscene.setActive(true);
    frames(300);
    EXPECT_TRUE(calls.empty());

    engine.setTimeScale(1);
    frames(61);
    EXPECT_EQ(calls, (Lines{"hide skip", "line"}));
}

TEST_F(TimelineTest, CallThatHidesItsOwnTimelineStopsTheRest) {
    timeline.addSetActive(1.0, cutscene, false);  // after "line", before a later call of the same time
    // Calls of equal time run in the order they were added, so this one comes after the hiding and
    // must be dropped.
    timeline.add(1.0, [this] { calls.push_back("too late"); }, "too late");
    cutscene.setActive(true);
    frames(200);
    EXPECT_EQ(calls, (Lines{"hide skip", "line"}));
    EXPECT_FALSE(cutscene.activeSelf());
}

TEST_F(TimelineTest, OperationCallsReachScriptsAndUnknownOnesAreRefused) {
    timeline.addOperation(0.5, probe, "Pick", 2);
    EXPECT_THROW(timeline.addOperation(0.5, probe, "Nope"), SceneBuildError);
    cutscene.setActive(true);
    // 0.5 s is frame 30, so this is just enough to reach the call.
    frames(30);
    EXPECT_EQ(probe.calls, Lines{"Pick 2"});
}

TEST_F(TimelineTest, FailingCallIsLoggedAndTheNextStillRuns) {
    timeline.add(0.0, [] { throw std::runtime_error("boom"); }, "explode");
    cutscene.setActive(true);
    frames(61);
    EXPECT_EQ(calls, (Lines{"hide skip", "line"}));
    EXPECT_EQ(engine.log().errorCount(), 1);
}

}  // namespace
}  // namespace bc
