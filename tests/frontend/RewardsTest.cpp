/*
 * Tests the two coin rewards of the menu: a daily one whose due time is kept in the store, and a
 * timed one whose countdown lives in a static instance that survives scene changes. Both fixtures
 * load the scene and run exactly one frame, so that the time left can be predicted. Seeds of the
 * daily reward go in before the load, the length of the timed wait between load and first frame.
 * Claims are checked in the stored balance and, mostly, in the coin text that the menu shares
 * through mainmenu::Score.
 */
#include <gtest/gtest.h>

#include "FrontEndFixture.h"
#include "frontend/DailyRewardManage.h"
#include "frontend/TimeReward.h"
#include "frontend/timescripit.h"
#include "platform/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "world/CoinRotate.h"

namespace frontend_test {
namespace {

class DailyRewardTest : public FrontEndTest {
protected:
    DailyRewardManage& daily() { return script<DailyRewardManage>(); }
    bool claimable(int day) { return daily().DayCoin[day]->getComponent<bc::Button>()->interactable(); }
    bool coinSpins(int day) { return daily().CoinRotate[day]->getComponent<CoinRotate>()->enabled(); }
    // Child 2 is the one expected on claimed days, child 0 the one expected on the day on offer.
    bool markShown(int day, int child) { return daily().DayCoin[day]->child(child)->activeSelf(); }
    double now() { return engine.clock().now(); }

    // Writes the due time as six calendar fields, the form the script reads. The cast drops
    // fractions of a second, so comparisons with the clock allow a tolerance.
    void storeDue(double wallSeconds) {
        const bc::DateTime t = bc::fromWallSeconds(static_cast<std::int64_t>(wallSeconds));
        store().setInt("year", t.year);
        store().setInt("month", t.month);
        store().setInt("day", t.day);
        store().setInt("hour", t.hour);
        store().setInt("minute", t.minute);
        store().setInt("second", t.second);
    }
    double storedDue() {
        return static_cast<double>(bc::toWallSeconds({store().getInt("year"), store().getInt("month"),
                                                      store().getInt("day"), store().getInt("hour"),
                                                      store().getInt("minute"), store().getInt("second")}));
    }
    // The menu through its first frame.
    void openMenu() {
        ASSERT_TRUE(engine.loadSceneNow("MainMenu"));
        engine.step();
    }
};

TEST_F(DailyRewardTest, FirstStartStoresTheDueTimeAndOffersDayOneAtOnce) {
    const double opened = now();
    openMenu();
    // The due time lies one day (86400 s) ahead, and yet the first day can be claimed right away.
    EXPECT_NEAR(storedDue(), opened + 86400, 1.0);
    EXPECT_TRUE(claimable(0));
    EXPECT_TRUE(coinSpins(0));
    for (int day = 1; day < 6; ++day) EXPECT_FALSE(claimable(day)) << day;
    // The ring shows the share of the day still to wait: 1 with a whole day left, 0 once the due
    // time has passed.
    EXPECT_NEAR(daily().myImage->fillAmount(), 1.0f, 0.001f);

    const double claimed = now();
    daily().AvailDailyReward();
    EXPECT_EQ(store().getInt("TotalScore"), 100);
    EXPECT_EQ(daily().coinText->text(), "You Got 100 Free Coins!");
    EXPECT_EQ(mainmenu::Score->text(), "100");
    EXPECT_EQ(store().getInt("Days"), 1);
    EXPECT_EQ(DailyRewardManage::dayCount, 1);
    // The next wait counts from the moment of the claim, not from the earlier due time.
    EXPECT_NEAR(storedDue(), claimed + 86400, 1.0);
    for (int day = 0; day < 6; ++day) {
        EXPECT_FALSE(claimable(day)) << day;
        EXPECT_FALSE(daily().DayCoin[day]->getComponent<bc::Animator>()->enabled()) << day;
    }
    EXPECT_FALSE(coinSpins(0));
    // The marks on the day buttons are brought up to date by the next frame, not by the claim
    // itself.
    engine.step();
    EXPECT_TRUE(markShown(0, 2));
    EXPECT_FALSE(markShown(1, 2));
}

// The sixth claim ends the cycle; the next menu offers the first day again.
TEST_F(DailyRewardTest, TheSixthClaimPaysSixHundredAndStartsANewCycle) {
    // Five days claimed puts index 5, the sixth and last day, on offer. The payout is 100 times
    // the day number: 600 here, 100 for the first day and 300 for the third.
    store().setInt("Days", 5);
    storeDue(now() - 60);
    openMenu();
    EXPECT_TRUE(claimable(5));
    daily().AvailDailyReward();
    EXPECT_EQ(store().getInt("TotalScore"), 600);
    EXPECT_EQ(daily().coinText->text(), "You Got 600 Free Coins!");
    // The key is removed, not set to 0, while the static counter does go back to 0.
    EXPECT_FALSE(store().hasKey("Days"));
    EXPECT_EQ(DailyRewardManage::dayCount, 0);

    openMenu();
    EXPECT_TRUE(claimable(0));
    EXPECT_TRUE(coinSpins(0));
}

TEST_F(DailyRewardTest, ADueTimeInThePastOffersTheNextDayInTheFirstFrame) {
    store().setInt("Days", 2);
    storeDue(now() - 3600);
    openMenu();
    EXPECT_FLOAT_EQ(daily().myImage->fillAmount(), 0);
    EXPECT_FALSE(claimable(0));
    EXPECT_FALSE(claimable(1));
    EXPECT_TRUE(markShown(1, 2));
    EXPECT_FALSE(markShown(1, 0));
    EXPECT_FALSE(markShown(1, 1));
    EXPECT_TRUE(claimable(2));
    EXPECT_TRUE(coinSpins(2));
    EXPECT_TRUE(markShown(2, 0));
    EXPECT_FALSE(markShown(2, 2));
    for (int day = 3; day < 6; ++day) EXPECT_FALSE(claimable(day)) << day;
    // Without the stored consent the privacy panel would stay up and the day buttons would never
    // become visible to press.
    store().setInt("PrivacyPolicy", 1);
    openMenu();
    seconds(4.2);  // the menu panel with the day buttons shows
    ASSERT_TRUE(press("Day3"));
    EXPECT_EQ(store().getInt("TotalScore"), 300);
}

TEST_F(DailyRewardTest, TheCountdownShowsHoursMinutesAndSecondsWithoutLeadingZeros) {
    store().setInt("Days", 1);
    // The first frame runs 1/60 s after the load: 3:05:09 and a bit remain.
    storeDue(now() + 3 * 3600 + 5 * 60 + 10);
    openMenu();
    EXPECT_EQ(daily().timer->text(), "3 : 5 : 9");
    EXPECT_NEAR(daily().timeRemaining, 11110, 1);
    EXPECT_FALSE(claimable(1));
}

class TimeRewardTest : public FrontEndTest {
protected:
    // The static instance is set by the scene, so this may be used only after openMenu().
    timescripit& panel() { return *timescripit::instance; }
    std::string countdown() { return panel().displayText->text(); }

    void openMenu(int minutes) {
        ASSERT_TRUE(engine.loadSceneNow("MainMenu"));
        // Must come between the load and the first frame, in which the countdown is started with
        // this value.
        script<timescripit>().timeInMinutes = minutes;
        engine.step();
    }
};

TEST_F(TimeRewardTest, TheCountdownShowsOnlyMinutesAndSeconds) {
    openMenu(90);
    ASSERT_NE(TimeReward::instance, nullptr);
    // 90 minutes are 1 h 30 min; the hour is not displayed, so the text starts at 30 : 0.
    EXPECT_EQ(countdown(), "30 : 0");
    // 45 frames are 0.75 s, enough for the display to drop by one second.
    engine.runFrames(45);
    EXPECT_EQ(countdown(), "29 : 59");
    EXPECT_FALSE(panel().claimButtom->interactable());
}

TEST_F(TimeRewardTest, AClaimPaysThirtyAndStartsTheNextWait) {
    store().setInt("PrivacyPolicy", 1);
    store().setInt("TotalScore", 10);
    openMenu(5);
    seconds(4.2);
    // Moves the clock in one go instead of running 18000 frames; the following step lets the panel
    // notice it.
    engine.clock().advance(5 * 60);
    engine.step();
    EXPECT_FALSE(panel().displayText->gameObject().activeSelf());
    EXPECT_TRUE(panel().claimButtom->interactable());

    ASSERT_TRUE(press("ClaimButton"));
    EXPECT_EQ(store().getInt("TotalScore"), 40);
    EXPECT_EQ(mainmenu::Score->text(), "40");
    EXPECT_TRUE(panel().claimPanel->activeSelf());
    EXPECT_EQ(panel().coinText->text(), "You Got 30 Free Coins!");
    EXPECT_TRUE(panel().displayText->gameObject().activeSelf());
    EXPECT_FALSE(panel().claimButtom->interactable());
    // The new wait is again the configured 5 minutes, 300 s from the claim.
    EXPECT_NEAR(TimeReward::instance->targetTime - engine.clock().now(), 300, 0.1);
}

// Only the first countdown of a run survives; the new menu's panel shows it.
TEST_F(TimeRewardTest, ASecondTimeRewardDestroysItselfAndTheFirstKeepsCounting) {
    openMenu(5);
    TimeReward* first = TimeReward::instance;
    const double target = first->targetTime;
    seconds(10);
    // Leaves the menu through another scene to show that the instance outlives the scene that made
    // it.
    load("Inappurchase");
    EXPECT_EQ(TimeReward::instance, first);
    openMenu(5);
    engine.step();
    EXPECT_EQ(TimeReward::instance, first);
    EXPECT_EQ(first->targetTime, target);
    EXPECT_EQ(engine.findObjectsOfType<TimeReward>(true).size(), 1u);
    // Of the 300 s, 10 s and a few frames have passed, so a little over 289 s are left: 4 : 49.
    EXPECT_EQ(countdown(), "4 : 49");
}

}  // namespace
}  // namespace frontend_test
