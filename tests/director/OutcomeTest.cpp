// The end of a stage: reward, outcome buttons, pause, rate-us, and the
// director's tables of fields and operations.
#include <set>

#include "director/DirectorFixture.h"

namespace director_test {
namespace {

using Lines = std::vector<std::string>;

// Plays stages to their end through the director and checks what each way out leaves behind:
// stored coins and progress, ad calls, analytics events, log lines and the scene that comes up. A
// test wins with winStage, may let the panel's sequence end with finishSuccessPanel, then presses
// a button by calling the director's method. The store carries the state between them: "Quest" and
// the two saved-progress keys, and "FromSuccess", which is 1 from the win until a button clears
// it. Reading a record also empties it, and a scene change is looked at only after an engine step.
// The last part checks that fields and operations can be reached by name.
class Outcome : public DirectorTest {
protected:
    // Plays the stage up to its success panel (and the 2 s after it).
    void winStage(int stage) {
        loadStage(stage);
        engine.step();
        // The popup is closed only where the stage has it up, so one helper serves stages with and
        // without it.
        if (shown(gm().instructionPopUp)) gm().StartOk();
        // Drops what loading and starting recorded, so that a test sees only what happens from the
        // win on.
        clearRecords();
        // This only raises the success flag; the step after it is the frame that consumes the flag
        // and starts the outcome.
        gm().LevelSuccess();
        engine.step();
        // The panel needs 4 s to come up; the extra 0.05 s is a margin of about three frames.
        runSeconds(4.05);
    }
    // Runs the panel's last wait of 2 s, during which the success event is logged and after which
    // game time stands still. A test that skips this presses its button before the event exists.
    void finishSuccessPanel() { runSeconds(2.05); }
    bc::Button* rewardButton() { return gm().rewardBtn->getComponent<bc::Button>(); }
    std::string rewardPicture() { return gm().rewardBtn->getComponent<bc::Image>()->sprite().name; }
};

// A stage with an unset key gives the key, pays nothing at once and leaves the reward button
// pressable. A key already set, or a stage without one, pays 500 and locks the button. From 100
// coins, the first win of stage 0 leaves 100 and "UnlockCar01" at 1, and the second leaves 600.
TEST_F(Outcome, SuccessPanelGivesTheStageRewardOnceThenCoins) {
    struct Case {
        int stage;
        const char* key;     // the reward key, "" for a coin stage
        bool keyAlreadySet;
        // Coins added by the time the panel is up, before any button is pressed.
        int coinsAtOnce;
        bool pressable;
        const char* picture;
        // Log lines number levels from 1, so stage 4 writes "success level 5"; the stages after it
        // write none.
        Lines lines;
        bool chapterOpen = false;  // "SavedQuest" 10: stages 10 to 14 are the second chapter's levels
    };
    // A reward given before shows "reward 1" whatever the stage, as stage 6 does here, while
    // stages 3 and 11 pay coins under a picture of their own.
    const Case cases[] = {
        {0, "UnlockCar01", false, 0, true, "reward 0", {"info: success level 1"}},
        {0, "UnlockCar01", true, 500, false, "reward 1", {"info: success level 1"}},
        {2, "UnlockCar02", false, 0, true, "reward 2", {"info: success level 3"}},
        {3, "", false, 500, false, "reward 3", {"info: success level 4"}},
        {4, "UnLockPlayer", false, 0, true, "reward 4", {"info: success level 5"}},
        {6, "UnlockCar10", true, 500, false, "reward 1", {}},
        {8, "UnlockCar11", false, 0, true, "reward 8", {}},
        {9, "UnlockCar12", false, 0, true, "reward 9", {}},
        {11, "", false, 500, false, "reward 11", {}},
        {12, "", false, 500, false, "reward 1", {}},  // no key past the first chapter: paid as already given
        {14, "", false, 500, false, "reward 1", {}},
        {11, "", false, 500, false, "reward 11", {}, true},  // the open chapter pays the same, and logs
        {12, "", false, 500, false, "reward 1", {}, true},
        {14, "", false, 500, false, "reward 1", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage) + (c.keyAlreadySet ? " again" : "") +
                     (c.chapterOpen ? " in the open chapter" : ""));
        store().setInt("TotalScore", 100);
        store().setInt("SavedQuest", c.chapterOpen ? 10 : 0);
        // All cases share one store, so a key won in one round must be removed or it would make a
        // later first win look like a repeat.
        for (const char* key : {"UnlockCar01", "UnlockCar02", "UnLockPlayer", "UnlockCar10", "UnlockCar11", "UnlockCar12"})
            store().deleteKey(key);
        if (c.keyAlreadySet) store().setInt(c.key, 1);
        // The rent is 1000, so 100 becomes -900: coins may go below zero, and the stage still
        // gives its key instead of coins.
        const int startCoins = c.stage == 4 ? -900 : 100;  // stage 4 charges its rent first
        winStage(c.stage);
        EXPECT_TRUE(shown(gm().game_Success));
        EXPECT_EQ(store().getInt("FromSuccess"), 1);
        EXPECT_EQ(store().getInt("TotalScore"), startCoins + c.coinsAtOnce);
        // The director's own count has to agree with the stored one after the payment.
        EXPECT_EQ(gm().Score, startCoins + c.coinsAtOnce);
        EXPECT_EQ(rewardButton()->interactable(), c.pressable);
        EXPECT_EQ(rewardPicture(), c.picture);
        if (*c.key) {
            EXPECT_EQ(store().getInt(c.key), 1);
        }
        EXPECT_EQ(ads->take(), Lines{"ShowNativeBanner"});
        // Game time must still run here because the rest of the panel's sequence waits on it; it
        // stops only once that wait is over, as the last check of the round shows.
        EXPECT_EQ(engine.timeScale(), 1);
        finishSuccessPanel();
        // Stages 0 to 9 log whatever the progress, later ones only with the chapter open. Stage 11
        // thus gives "Success_Level_12" when open and nothing when closed.
        const bool logged = c.stage <= 9 || c.chapterOpen;
        const Lines events = logged ? Lines{"Success_Level_" + std::to_string(c.stage + 1)} : Lines{};
        EXPECT_EQ(engine.analytics().takeRecent(), events);
        EXPECT_EQ(engine.log().takeRecent(), c.lines);
        EXPECT_EQ(engine.timeScale(), 0);
    }
}

TEST_F(Outcome, CompletingTheStageClosesTheHudAndTheCarsExtras) {
    loadStage(6);
    engine.step();
    gm().StartOk();
    // The car's controller, its canvas and the partner's walk are switched on first, so that
    // finding the canvas and the walk off afterwards is the work of LevelComplete.
    gm().car()->getComponent<bc::CarController>()->setEnabled(true);
    gm().carControlsCanvas->setEnabled(true);
    animatorOn(gm().partner())->setBool("walk", true);
    gm().LevelComplete();
    EXPECT_FALSE(shown(gm().map));
    EXPECT_FALSE(shown(gm().joystick));
    EXPECT_FALSE(gm().carControlsCanvas->enabled());
    EXPECT_FALSE(shown(gm().car()->child(5)));
    EXPECT_FALSE(shown(gm().TimerBar));
    EXPECT_FALSE(animatorOn(gm().partner())->getBool("walk"));
}

TEST_F(Outcome, NextLevelRecordsProgressPaysAndLoadsTheNextStage) {
    store().setInt("TotalScore", 100);
    winStage(3);
    finishSuccessPanel();
    // Without this the banner shown with the panel would lead the list of ad calls expected from
    // the button.
    clearRecords();
    gm().nextLevel();
    EXPECT_EQ(store().getInt("TotalScore"), 1100) << "+500 on the panel, +500 for next level";
    EXPECT_EQ(store().getInt("Quest"), 4);
    EXPECT_EQ(store().getInt("SavedQuest"), 4);
    EXPECT_EQ(store().getInt("FromSuccess"), 0);
    EXPECT_FALSE(shown(gm().game_Success));
    EXPECT_EQ(engine.timeScale(), 1);
    EXPECT_EQ(ads->take(), (Lines{"HideNativeBanner", "ShowAdmobInterstial"}));
    EXPECT_EQ(engine.audio().takeRecent(), Lines{"touch@1"});
    engine.step();
    EXPECT_EQ(scene(), "Loading");
}

// "Quest" is the stage to play next and follows the replay down to 3, while "SavedQuest" is a
// high-water mark and stays at 7.
TEST_F(Outcome, ProgressNeverLowersTheHighestUnlockedLevel) {
    store().setInt("SavedQuest", 7);
    winStage(2);
    gm().nextLevel();
    EXPECT_EQ(store().getInt("Quest"), 3);
    EXPECT_EQ(store().getInt("SavedQuest"), 7);
}

TEST_F(Outcome, AfterTheLastStoryStageNextLevelShowsTheFinalPanelAndItsHomeEndsTheStory) {
    store().setInt("TotalScore", 0);
    store().setInt("SavedQuest", 9);
    // With this key already held, stage 9 pays 500 on its panel. The next-level button then makes
    // it 1000, and the final panel's home button 1500.
    store().setInt("UnlockCar12", 1);
    winStage(9);
    finishSuccessPanel();
    gm().nextLevel();
    EXPECT_TRUE(shown(gm().game_Success_Last));
    EXPECT_FALSE(shown(gm().game_Success_Last2));
    EXPECT_EQ(store().getInt("Quest"), 9) << "the button itself records nothing";
    EXPECT_EQ(store().getInt("TotalScore"), 1000);
    // The final panel opens inside the running scene, so a step after the button must not load
    // another one.
    engine.step();
    EXPECT_EQ(scene(), "MainScene");
    clearRecords();

    // Only this button records the end of the story: both progress values go from 9 to 10, and a
    // "SavedQuest" of 10 is what opens the second chapter.
    gm().HomeSuccess();
    EXPECT_EQ(store().getInt("TotalScore"), 1500);
    EXPECT_EQ(store().getInt("Quest"), 10);
    EXPECT_EQ(store().getInt("SavedQuest"), 10);
    EXPECT_TRUE(GameManager::loadingCanvas);
    EXPECT_EQ(ads->take(), (Lines{"HideNativeBanner", "HideTopBanner"}));
    engine.step();
    EXPECT_EQ(scene(), "MainMenu");
}

// Until the first chapter is finished, stages 10 to 14 (loaded through a
// stored "Quest") end as stages past the story always did: next level shows
// the first chapter's final panel, and no button records progress or logs.
TEST_F(Outcome, WithTheSecondChapterClosedItsStagesEndAsStagesPastTheStory) {
    enum class Leave { Next, Home, Shop };
    struct Case {
        int stage;
        int savedQuest;
        Leave leave;
        int coins;  // coins from 0 once the panel is left
        const char* scene;
    };
    // None of these stages has a reward key, so the panel always pays 500. Next and Home add
    // another 500, which gives 1000, and Shop adds nothing.
    const Case cases[] = {
        {10, 0, Leave::Next, 1000, "MainScene"}, {11, 9, Leave::Next, 1000, "MainScene"},
        {14, 9, Leave::Next, 1000, "MainScene"}, {12, 0, Leave::Home, 1000, "MainMenu"},
        {13, 9, Leave::Shop, 500, "Inappurchase"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage) + " with SavedQuest " + std::to_string(c.savedQuest));
        store().setInt("TotalScore", 0);
        store().setInt("SavedQuest", c.savedQuest);
        // Starting from the stage's own number makes a wrongly recorded win visible as one more.
        store().setInt("Quest", c.stage);
        winStage(c.stage);
        finishSuccessPanel();
        clearRecords();
        if (c.leave == Leave::Next) gm().nextLevel();
        if (c.leave == Leave::Home) gm().Home();
        if (c.leave == Leave::Shop) gm().InApp();
        EXPECT_EQ(shown(gm().game_Success_Last), c.leave == Leave::Next);
        EXPECT_FALSE(shown(gm().game_Success_Last2));
        EXPECT_EQ(store().getInt("TotalScore"), c.coins);
        EXPECT_EQ(store().getInt("FromSuccess"), 0);
        // The final panel's home button still pays its 500, from 1000 to 1500, although the
        // progress checked below stays as it was.
        if (c.leave == Leave::Next) {
            gm().HomeSuccess();
            EXPECT_EQ(store().getInt("TotalScore"), c.coins + 500);
        }
        EXPECT_EQ(store().getInt("Quest"), c.stage);
        EXPECT_EQ(store().getInt("SavedQuest"), c.savedQuest);
        // The key must not even be created: a stored 0 would fail here too.
        EXPECT_FALSE(store().hasKey("SavedQuest2"));
        EXPECT_TRUE(engine.analytics().takeRecent().empty());
        engine.step();
        // On the Next path the final panel's home button has been pressed as well, so that round
        // ends in the menu.
        EXPECT_EQ(scene(), c.leave == Leave::Next ? "MainMenu" : c.scene);
    }
}

// The second chapter keeps its progress under "SavedQuest2" (0: stage 10
// open, 5: chapter finished); "SavedQuest" stays at the 10 that opened it.
TEST_F(Outcome, InTheSecondChapterTheSuccessPanelsButtonsRecordItsOwnProgress) {
    enum class Leave { Next, Home, Shop };
    struct Case {
        int stage;
        Leave leave;
        // Values expected after the button. Stage 12 left through home gives "Quest" 13 and
        // "SavedQuest2" 3, the number of second-chapter stages done, counting 10, 11 and 12.
        int quest, saved2, coins;  // coins from 0, the panel's 500 included
        const char* scene;
    };
    const Case cases[] = {
        {10, Leave::Next, 11, 1, 1000, "Loading"},   {11, Leave::Next, 12, 2, 1000, "Loading"},
        {13, Leave::Next, 14, 4, 1000, "Loading"},   {12, Leave::Home, 13, 3, 1000, "MainMenu"},
        {11, Leave::Shop, 12, 2, 500, "Inappurchase"},
        {14, Leave::Home, 14, 0, 1000, "MainMenu"},  // the last stage: only the final panel records it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage));
        store().setInt("TotalScore", 0);
        store().setInt("SavedQuest", 10);
        // Reset in each round, because the case of stage 13 leaves 4 here and the case of stage 12
        // after it expects 3.
        store().setInt("SavedQuest2", 0);
        winStage(c.stage);
        finishSuccessPanel();
        clearRecords();
        if (c.leave == Leave::Next) gm().nextLevel();
        if (c.leave == Leave::Home) gm().Home();
        if (c.leave == Leave::Shop) gm().InApp();
        EXPECT_EQ(store().getInt("Quest"), c.quest);
        EXPECT_EQ(store().getInt("SavedQuest2"), c.saved2);
        EXPECT_EQ(store().getInt("SavedQuest"), 10);
        EXPECT_EQ(store().getInt("TotalScore"), c.coins);
        EXPECT_EQ(store().getInt("FromSuccess"), 0);
        EXPECT_FALSE(shown(gm().game_Success_Last));
        EXPECT_FALSE(shown(gm().game_Success_Last2));
        // The success event was cleared with the other records, so the home event has to stand
        // alone.
        if (c.leave == Leave::Home) {
            EXPECT_EQ(engine.analytics().takeRecent(), Lines{"Home_Level_" + std::to_string(c.stage + 1)});
        }
        engine.step();
        EXPECT_EQ(scene(), c.scene);
    }
}

// The chapter's own final panel opens instead of the first one's, with the same payments: 500 on
// the panel, 1000 after next level, 1500 after home. Only that last button moves "SavedQuest2"
// from 4 to 5.
TEST_F(Outcome, AfterStageFourteenNextLevelShowsTheSecondFinalPanelAndItsHomeFinishesTheChapter) {
    store().setInt("TotalScore", 0);
    store().setInt("SavedQuest", 10);
    store().setInt("SavedQuest2", 4);
    winStage(14);
    finishSuccessPanel();
    gm().nextLevel();
    EXPECT_TRUE(shown(gm().game_Success_Last2));
    EXPECT_FALSE(shown(gm().game_Success_Last));
    EXPECT_EQ(store().getInt("SavedQuest2"), 4) << "the button itself records nothing";
    EXPECT_EQ(store().getInt("TotalScore"), 1000);
    engine.step();
    EXPECT_EQ(scene(), "MainScene");
    clearRecords();

    gm().HomeSuccess();
    EXPECT_EQ(store().getInt("TotalScore"), 1500);
    EXPECT_EQ(store().getInt("SavedQuest2"), 5);
    EXPECT_EQ(store().getInt("Quest"), 14) << "there is no stage after the last to play";
    EXPECT_EQ(store().getInt("SavedQuest"), 10);
    EXPECT_TRUE(GameManager::loadingCanvas);
    EXPECT_EQ(ads->take(), (Lines{"HideNativeBanner", "HideTopBanner"}));
    engine.step();
    EXPECT_EQ(scene(), "MainMenu");
}

TEST_F(Outcome, SecondChapterStagesLogFailureRestartAndHomeEventsOnlyOnceItIsOpen) {
    for (bool open : {false, true}) {
        SCOPED_TRACE(open ? "chapter open" : "chapter closed");
        store().setInt("TotalScore", 300);
        // 9 is the highest value that still leaves the chapter closed, so the two rounds test both
        // sides of the limit.
        store().setInt("SavedQuest", open ? 10 : 9);
        loadStage(12);
        startPlay();
        // Below the 0.1 s at which a stage fails, so the next frame starts the failure. The 0.6 s
        // then covers the half-second wait before the failure event is logged.
        gm().set_time = 0.05f;
        runSeconds(0.6);
        // These tests set 2 before a restart from the failure panel and 1 before one from the
        // success panel, and ReStart hides the panel accordingly.
        gm().temp = 2;
        gm().ReStart();
        EXPECT_EQ(engine.analytics().takeRecent(), (open ? Lines{"Failed_Level_13", "Restart_Level_13"} : Lines{}));
        EXPECT_TRUE(engine.log().takeRecent().empty()) << "debug lines only up to level 4";
        EXPECT_EQ(store().getInt("Quest"), 12);
        EXPECT_EQ(store().getInt("TotalScore"), 300);
        engine.step();
        EXPECT_EQ(scene(), "Loading");

        loadStage(10);
        startPlay();
        gm().PauseMenue();
        gm().Home();
        EXPECT_EQ(engine.analytics().takeRecent(), open ? Lines{"Home_Level_11"} : Lines{});
        EXPECT_EQ(store().getInt("TotalScore"), 300);
        // Leaving a stage unfinished creates no second-chapter progress, even with the chapter
        // open.
        EXPECT_FALSE(store().hasKey("SavedQuest2"));
        engine.step();
    }
}

TEST_F(Outcome, RestartReloadsTheSameStage) {
    store().setInt("TotalScore", 300);
    loadStage(1);
    startPlay();
    gm().set_time = 0.05f;
    runSeconds(0.6);
    gm().temp = 2;
    gm().ReStart();
    EXPECT_FALSE(shown(gm().game_fail));
    // The failure stopped both the timer and game time, so the restart has to set both running
    // again.
    EXPECT_TRUE(gm().timeControl);
    EXPECT_EQ(engine.timeScale(), 1);
    EXPECT_EQ(store().getInt("Quest"), 1);
    EXPECT_EQ(store().getInt("TotalScore"), 300);
    // The records were not cleared after the failure, so its banner comes first, ahead of the two
    // calls made by the restart.
    EXPECT_EQ(ads->take(), (Lines{"ShowNativeBanner", "HideNativeBanner", "ShowAdmobInterstial"}));
    EXPECT_EQ(engine.analytics().takeRecent(), (Lines{"Failed_Level_2", "Restart_Level_2"}));
    EXPECT_EQ(engine.log().takeRecent(), (Lines{"info: fail level 2", "info: restart level 2"}));
    engine.step();
    EXPECT_EQ(scene(), "Loading");
}

// The button is pressed before the panel's last wait is over, so no success event is logged and
// the restart event is the only one.
TEST_F(Outcome, RestartFromTheSuccessPanelHidesIt) {
    winStage(5);
    gm().temp = 1;
    gm().ReStart();
    EXPECT_FALSE(shown(gm().game_Success));
    EXPECT_EQ(store().getInt("FromSuccess"), 0);
    EXPECT_EQ(engine.analytics().takeRecent(), Lines{"Restart_Level_6"});
    EXPECT_TRUE(engine.log().takeRecent().empty()) << "debug lines only up to level 4";
}

// Home pays and records only after a success. From a pause it leaves the 300 coins and "Quest" 2
// alone, but still logs its event and goes to the menu.
TEST_F(Outcome, HomeFromThePausePanelGivesNothing) {
    store().setInt("TotalScore", 300);
    loadStage(2);
    startPlay();
    gm().PauseMenue();
    clearRecords();
    gm().Home();
    EXPECT_EQ(store().getInt("TotalScore"), 300);
    EXPECT_EQ(store().getInt("Quest"), 2);
    EXPECT_EQ(store().getInt("SavedQuest"), 0);
    EXPECT_EQ(ads->take(), (Lines{"HideNativeBanner", "HideTopBanner"}));
    EXPECT_EQ(engine.analytics().takeRecent(), Lines{"Home_Level_3"});
    EXPECT_EQ(engine.log().takeRecent(), Lines{"info: home level 3"});
    engine.step();
    EXPECT_EQ(scene(), "MainMenu");
}

// The first win of stage 2 gives a car key and no coins, so the 500 comes from the home button
// alone.
TEST_F(Outcome, HomeFromTheSuccessPanelRecordsAndPays) {
    store().setInt("TotalScore", 0);
    winStage(2);
    gm().Home();
    EXPECT_EQ(store().getInt("Quest"), 3);
    EXPECT_EQ(store().getInt("TotalScore"), 500);
    EXPECT_EQ(store().getInt("FromSuccess"), 0);
}

// The success panel's home button of stage 9 used to leave "FromSuccess" at
// 1, so a later stage left unfinished through home counted as completed and
// paid 500 coins.
TEST_F(Outcome, HomeFromStageNinesSuccessPanelDoesNotLeakIntoTheNextStage) {
    store().setInt("TotalScore", 0);
    // With the key held, the panel pays 500 and home another 500, which is the 1000 that must stay
    // unchanged through both rounds below.
    store().setInt("UnlockCar12", 1);
    winStage(9);
    gm().Home();
    EXPECT_EQ(store().getInt("FromSuccess"), 0);
    EXPECT_EQ(store().getInt("TotalScore"), 1000);
    engine.step();

    for (bool fromPause : {true, false}) {
        SCOPED_TRACE(fromPause ? "pause panel" : "failure panel");
        // Equal to the stage being played, so a home press wrongly taken for a completed stage
        // would show up as 6.
        store().setInt("SavedQuest", 5);
        loadStage(5);
        startPlay();
        if (fromPause) {
            gm().PauseMenue();
        } else {
            gm().set_time = 0.05f;
            runSeconds(0.6);
        }
        gm().Home();
        EXPECT_EQ(store().getInt("TotalScore"), 1000);
        EXPECT_EQ(store().getInt("Quest"), 5);
        EXPECT_EQ(store().getInt("SavedQuest"), 5);
        engine.step();
    }
}

// The first win of stage 0 gives a key instead of coins and the shop button adds none, so the
// count stays at 0 while progress still moves to 1.
TEST_F(Outcome, ShopButtonRecordsProgressWithoutCoins) {
    store().setInt("TotalScore", 0);
    winStage(0);
    gm().InApp();
    EXPECT_EQ(store().getInt("Quest"), 1);
    EXPECT_EQ(store().getInt("TotalScore"), 0);
    EXPECT_EQ(store().getInt("FromSuccess"), 0);
    EXPECT_FALSE(shown(gm().game_Success));
    EXPECT_EQ(ads->take(), (Lines{"ShowNativeBanner", "HideNativeBanner"}));
    engine.step();
    EXPECT_EQ(scene(), "Inappurchase");
}

TEST_F(Outcome, PauseWhileDrivingHidesTheCarsChildFiveUntilResume) {
    loadStage(6);
    engine.step();
    gm().StartOk();
    gm().sitInTheCar();
    runSeconds(2.1);
    // Planted so that the check after Resume can show that resuming clears a leftover success.
    store().setInt("FromSuccess", 1);
    clearRecords();
    gm().PauseMenue();
    EXPECT_TRUE(shown(gm().pause));
    EXPECT_FALSE(shown(gm().joystick));
    EXPECT_FALSE(shown(gm().car()->child(5)));
    EXPECT_FALSE(gm().timeControl);
    EXPECT_EQ(engine.timeScale(), 0);
    EXPECT_EQ(ads->take(), Lines{"ShowNativeBanner"});
    EXPECT_FALSE(gm().mainCamera->getComponent<bc::OrbitCamera>()->enabled());
    // Frames go on while game time is stopped, so this shows that nothing run per frame switches
    // the camera script back on.
    runSeconds(1);
    EXPECT_FALSE(gm().mainCamera->getComponent<bc::OrbitCamera>()->enabled()) << "held while paused";

    gm().Resume();
    EXPECT_FALSE(shown(gm().pause));
    EXPECT_TRUE(shown(gm().car()->child(5)));
    EXPECT_FALSE(shown(gm().joystick)) << "the family is in the car";
    EXPECT_TRUE(gm().timeControl);
    EXPECT_EQ(engine.timeScale(), 1);
    EXPECT_EQ(store().getInt("FromSuccess"), 0);
    EXPECT_EQ(ads->take(), Lines{"HideNativeBanner"});
    engine.step();
    EXPECT_TRUE(gm().mainCamera->getComponent<bc::OrbitCamera>()->enabled());
}

TEST_F(Outcome, ResumeBringsTheJoystickBackExceptInTheFlatStages) {
    struct Case {
        int stage;
        bool twoD;
        bool joystick;
    };
    // Stage 1 keeps the joystick hidden even with the flag off, and stage 6, set to two dimensions
    // by the flag, hides it too; stage 2 has neither reason and gets it back.
    for (const Case c : {Case{2, false, true}, Case{1, false, false}, Case{6, true, false}}) {
        SCOPED_TRACE("stage " + std::to_string(c.stage));
        loadStage(c.stage);
        startPlay();
        gm().twoDCheck = c.twoD;
        gm().PauseMenue();
        gm().Resume();
        EXPECT_EQ(shown(gm().joystick), c.joystick);
    }
}

// While the tutorial is up, the pause button plays its click and returns: no panel opens and the
// stage timer keeps running.
TEST_F(Outcome, PauseDuringTheTutorialOnlyClicks) {
    loadStage(6);
    startPlay();
    gm().tutorialShowing = true;
    gm().PauseMenue();
    EXPECT_FALSE(shown(gm().pause));
    EXPECT_TRUE(gm().timeControl);
    EXPECT_EQ(engine.audio().takeRecent(), Lines{"touch@1"});
}

TEST_F(Outcome, RateUsPanelAndVideoButtons) {
    loadStage(2);
    gm().RateUs();
    EXPECT_TRUE(shown(gm().RateusCanvas));
    EXPECT_EQ(ads->take(), Lines{"HideNativeBanner"});
    gm().HideRateus();
    EXPECT_FALSE(shown(gm().RateusCanvas));
    gm().WatchVideo();
    engine.step();
    EXPECT_EQ(scene(), "MainScene") << "the watch-video button does nothing";
    // The result of the video arrives through this component on the director's object, and an
    // unwatched one loads a stage again.
    gm().gameObject().getComponent<watchvideo>()->ifVideoNotWatched();
    engine.step();
    EXPECT_EQ(scene(), "Loading");
}

TEST_F(Outcome, WatchedVideoGoesOnLikeTheNextLevelButton) {
    winStage(1);
    gm().gameObject().getComponent<watchvideo>()->ifVideoWatched();
    EXPECT_EQ(store().getInt("Quest"), 2);
    engine.step();
    EXPECT_EQ(scene(), "Loading");
}

TEST_F(Outcome, WithoutAnAdMediationTheCallsAreSkipped) {
    // Removed before the win, so both the panel's banner and the button's ad calls run without a
    // service, and the stage must still lead on to loading.
    engine.setService<AdCalls>(nullptr);
    winStage(3);
    gm().nextLevel();
    engine.step();
    EXPECT_EQ(scene(), "Loading");
}

// Collects the names the director lists for the driver.
class NameCollector : public bc::FieldVisitor {
public:
    void value(std::string_view name, bc::FieldRef) override { names.insert(prefix + std::string(name)); }
    // Only the name is kept and the getter is never called, so it does not matter which objects
    // are set.
    void objects(std::string_view name, bool, std::size_t, const std::function<bc::GameObject*(std::size_t)>&) override {
        names.insert(prefix + std::string(name));
    }
    void sprites(std::string_view name, bool, std::size_t, const std::function<const bc::Sprite*(std::size_t)>&) override {
        names.insert(prefix + std::string(name));
    }
    void nested(std::string_view name, std::size_t count,
                const std::function<void(std::size_t, bc::FieldVisitor&)>& visit) override {
        // A fresh collector gathers the members of each element, and their names are then joined
        // to the group's with a dot, as in "timeLine.timeLine". Elements with the same members
        // collapse in the set, and an empty group adds no name.
        NameCollector inner;
        for (std::size_t i = 0; i < count; ++i) visit(i, inner);
        for (const std::string& n : inner.names) names.insert(std::string(name) + "." + n);
    }
    std::set<std::string> names;
    std::string prefix;
};

TEST_F(Outcome, DriverReachesTheFieldsAndOperationsByName) {
    loadStage(2);
    NameCollector fields;
    bc::FieldList in(fields);
    gm().inspect(in);
    // The names are matched letter by letter, so odd spellings such as "collectLaguage" are part
    // of what a driver relies on.
    for (const char* name : {"Level", "pno", "carNo", "Score", "set_time", "timeControl", "Success", "twoDCheck",
                             "sittingInCar", "inDialogue", "dialogueCount", "cutScene1", "collectLaguage",
                             "dialogueCounter", "loadingCanvas", "game_Success", "levels", "woman1", "ScoreText",
                             "imageFade", "sManager", "rewardImg", "timeLine.timeLine", "carControlsCanvas"})
        EXPECT_EQ(fields.names.count(name), 1u) << name;

    for (const char* op : {"StartOk", "StartInstruction", "SelectCar", "CarPurchaseWait", "wait", "LevelComplete",
                           "SuccessWait", "nextLevel", "ReStart", "Home", "HomeSuccess", "InApp", "PauseMenue",
                           "Resume", "PausePopup", "skip", "Disscussion", "SkipStartCutScene", "ImageFade",
                           "StartFader", "VehicleCutScene", "cutSceenWait", "CutSccen0", "LevelOneCutScene",
                           "Levels_Positions", "playerSet", "ActiveCar", "RumMe", "FCameOnOf", "tutorial"})
        EXPECT_NE(bc::findOperation(gm().operations(), op), nullptr) << op;

    // A button reaches an operation through the table: SelectCar with its car.
    bc::findOperation(gm().operations(), "SelectCar")->invoke(gm(), 1);
    // The argument 1 passed through the table must arrive as the chosen car.
    EXPECT_EQ(store().getInt("carNo"), 1);
}

}  // namespace
}  // namespace director_test
