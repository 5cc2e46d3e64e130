// The stage timer: its display, the failure when it runs out, and the
// success flag handed over between frames.
#include "director/DirectorFixture.h"

namespace director_test {
namespace {

TEST(TimerText, ShowsWholeMinutesAndSecondsRoundedHalfToEvenNeverSixtySeconds) {
    struct Case {
        float seconds;
        const char* text;
    };
    const Case cases[] = {
        {185.3f, "03:05"},
        {299.6f, "05:00"},  // a remainder rounding up to 60 carries into the minutes
        {59.7f, "01:00"},
        {119.5f, "02:00"},  // half to even carries too
        {118.5f, "01:58"},
        {60.5f, "01:00"},   // half goes to the even neighbour, down ...
        {61.5f, "01:02"},   // ... or up
        {9.5f, "00:10"},
        {0.4f, "00:00"},
        {300.0f, "05:00"},
        {659.0f, "010:59"},  // the leading 0 is always written
    };
    for (const Case& c : cases) EXPECT_EQ(GameManager::timerText(c.seconds), c.text) << c.seconds;
}

class Timer : public DirectorTest {};

TEST_F(Timer, CountsDownWhilePlayingAndStandsStillWhilePanelsAreUp) {
    loadStage(1);
    startPlay();
    gm().set_time = 185.3f + 1;
    runSeconds(1);
    EXPECT_NEAR(gm().set_time, 185.3f, 1e-3);
    EXPECT_EQ(gm().timer_Text->text(), "03:05");

    gm().PauseMenue();
    runSeconds(2);
    EXPECT_NEAR(gm().set_time, 185.3f, 1e-3);
    gm().Resume();
    gm().timeControl = false;  // e.g. the info button while the tutorial shows
    runSeconds(1);
    EXPECT_NEAR(gm().set_time, 185.3f, 1e-3);
}

TEST_F(Timer, RunningOutAtOneTenthOfASecondFailsTheStage) {
    store().setInt("Tutorial", 1);
    loadStage(2);
    startPlay();
    gm().set_time = 0.12f;
    engine.step();
    EXPECT_FALSE(shown(gm().game_fail)) << "0.103 s left";
    engine.step();
    EXPECT_TRUE(shown(gm().game_fail));
    EXPECT_FALSE(shown(gm().TimerBar));
    EXPECT_FLOAT_EQ(gm().set_time, 1);
    EXPECT_FALSE(gm().timeControl);
    EXPECT_FALSE(shown(gm().joystick));
    EXPECT_FALSE(shown(gm().map));
    EXPECT_TRUE(ads->take().empty());

    runSeconds(0.55);
    EXPECT_EQ(ads->take(), std::vector<std::string>{"ShowNativeBanner"});
    EXPECT_EQ(engine.analytics().takeRecent(), std::vector<std::string>{"Failed_Level_3"});
    EXPECT_EQ(engine.log().takeRecent(), std::vector<std::string>{"info: fail level 3"});
    EXPECT_EQ(engine.timeScale(), 0);
    runSeconds(1);
    EXPECT_TRUE(engine.analytics().takeRecent().empty()) << "the failure fires once";
}

TEST_F(Timer, FailureTestRunsAlsoWhileTheTimerIsStopped) {
    loadStage(5);
    gm().timeControl = false;
    gm().set_time = 0.1f;
    engine.step();
    EXPECT_TRUE(shown(gm().game_fail));
    EXPECT_FLOAT_EQ(gm().set_time, 1);
}

TEST_F(Timer, SuccessIsConsumedOnceOnTheNextFrame) {
    loadStage(3);
    startPlay();
    gm().LevelSuccess();
    engine.step();
    EXPECT_FALSE(gm().Success);
    EXPECT_FALSE(gm().timeControl);
    EXPECT_EQ(store().getInt("FromSuccess"), 1);
    EXPECT_FALSE(shown(gm().TimerBar));
    runSeconds(4.05);
    EXPECT_TRUE(shown(gm().game_Success));
    runSeconds(2.05);
    EXPECT_EQ(engine.analytics().takeRecent(), std::vector<std::string>{"Success_Level_4"});
}

TEST_F(Timer, SuccessAndTimeOutInOneFrameStartBothOutcomes) {
    loadStage(0);
    gm().set_time = 0.05f;
    gm().Success = true;
    engine.step();
    // The failure came first, then the success: both panels' sequences run.
    EXPECT_TRUE(shown(gm().game_fail));
    EXPECT_EQ(store().getInt("FromSuccess"), 1);
    EXPECT_FALSE(gm().Success);
    EXPECT_FALSE(gm().timeControl);
    runSeconds(0.55);
    EXPECT_EQ(engine.analytics().takeRecent(), std::vector<std::string>{"Failed_Level_1"});
    // The failure stops game time, which holds the success panel's wait.
    runSeconds(5);
    EXPECT_FALSE(shown(gm().game_Success));
}

}  // namespace
}  // namespace director_test
