/*
 * Drives the level-selection screen in a running engine and checks what a player would see and
 * what ends up in the settings store. A test writes its progress values first and then calls
 * load(), which builds the scene and runs one frame, so the buttons are already painted when their
 * sprites are read. Presses go through the named scene buttons or straight to the script, and a
 * scene change shows after further frames. The skip tests add a simulated ad SDK whose earned
 * reward is turned into progress. Sound and log reads empty their buffers, so a bare call to one
 * discards earlier entries.
 */
#include <gtest/gtest.h>

#include "FrontEndFixture.h"
#include "frontend/CLManager.h"
#include "frontend/OnBoardCr.h"
#include "frontend/test.h"
#include "platform/AudioSource.h"
#include "platform/ui/Image.h"

namespace frontend_test {
namespace {

class CLManagerTest : public FrontEndTest {
protected:
    // Looks the script up at every call, so a test can go on using it after a reload without
    // holding a reference into the scene before.
    CLManager& levels() { return script<CLManager>(); }
    // Indices start at 0 while the pictures count from 1: child 3 shows "level_4" when open.
    bc::Image& levelButton(int i) { return *levels().container->child(i)->getComponent<bc::Image>(); }
    std::string picture(int i) { return levelButton(i).sprite().name; }
    // Button j of the second chapter: stage 10 + j, shown as level 11 + j.
    std::string secondPicture(int j) {
        return levels().container2->child(j)->getComponent<bc::Image>()->sprite().name;
    }
};

// SavedQuest is the highest open index, not a count: 3 opens indices 0 to 3, shown as level_1 to
// level_4, and leaves 4 to 9 locked. Index 3 is therefore the last one that setLevel accepts here,
// and that same index is what goes into Quest.
TEST_F(CLManagerTest, LevelsUpToSavedQuestShowTheirPicturesAndTheRestTheLock) {
    store().setInt("SavedQuest", 3);
    load("CrazylevelScene");
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(picture(i), i <= 3 ? "level_" + std::to_string(i + 1) : "lock") << "level " << i;
    sounds();
    levels().setLevel(3);
    EXPECT_EQ(sounds(), std::vector<std::string>{"ButtonClick@1"});
    EXPECT_EQ(store().getInt("Quest"), 3);
    // The click only asks for the scene change; it takes a frame before currentScene() reports it.
    engine.step();
    EXPECT_EQ(scene(), "Loading");
}

// With no SavedQuest stored the value counts as 0, so the first level alone is open. The locked
// button still accepts the click, which is why press() succeeds: the refusal comes from the
// handler, which leaves Quest unwritten.
TEST_F(CLManagerTest, ALockedLevelOnlyWritesTheLogLine) {
    load("CrazylevelScene");
    EXPECT_EQ(picture(0), "level_1");
    EXPECT_EQ(picture(1), "lock");
    logLines();
    ASSERT_TRUE(press("Level2"));
    EXPECT_EQ(logLines(), std::vector<std::string>{"info: Level locked"});
    EXPECT_FALSE(store().hasKey("Quest"));
    engine.step();
    EXPECT_EQ(scene(), "CrazylevelScene");
}

// `second` < 0 leaves "SavedQuest2" absent; `open` is the number of the
// second chapter's levels that show their pictures.
TEST_F(CLManagerTest, TheSecondChapterIsLockedWithItsLineUntilTheFirstIsFinished) {
    struct Case {
        int first, second;
        int open;
        bool line;
    };
    // Below 10 in the first chapter the second stays shut whatever its own value says, as {9, 3}
    // shows. From 10 on, SavedQuest2 plus one levels are open: absent counts as 0 and gives 1, 2
    // gives 3, and 5 would give 6 but there are five buttons.
    for (const Case c : {Case{0, -1, 0, true}, Case{9, 3, 0, true}, Case{10, -1, 1, false}, Case{10, 2, 3, false},
                         Case{10, 5, 5, false}}) {
        SCOPED_TRACE("SavedQuest " + std::to_string(c.first) + ", SavedQuest2 " + std::to_string(c.second));
        store().setInt("SavedQuest", c.first);
        // The cases share one store, so the key has to be deleted for an "absent" case; otherwise
        // the 3 of the case before would still be there.
        if (c.second >= 0)
            store().setInt("SavedQuest2", c.second);
        else
            store().deleteKey("SavedQuest2");
        load("CrazylevelScene");
        ASSERT_EQ(levels().container->childCount(), 10) << "the first chapter keeps its ten buttons";
        for (int j = 0; j < 5; ++j)
            EXPECT_EQ(secondPicture(j), j < c.open ? "level_" + std::to_string(11 + j) : "lock") << "level " << 11 + j;
        EXPECT_EQ(levels().lockedLine->activeSelf(), c.line);
    }
}

TEST_F(CLManagerTest, ASecondChapterLevelPlaysOnlyWhenItsChapterHasOpenedIt) {
    store().setInt("SavedQuest", 9);
    store().setInt("SavedQuest2", 4);
    load("CrazylevelScene");
    logLines();
    ASSERT_TRUE(press("Level11"));
    EXPECT_EQ(logLines(), std::vector<std::string>{"info: Level locked"});
    EXPECT_FALSE(store().hasKey("Quest"));

    // SavedQuest2 at 1 opens indices 0 and 1 of the chapter, levels 11 and 12, so Level13 is
    // refused. Level12 is stage 10 + 1, hence Quest 11, and starting it leaves SavedQuest as it
    // was.
    store().setInt("SavedQuest", 10);
    store().setInt("SavedQuest2", 1);
    load("CrazylevelScene");
    ASSERT_TRUE(press("Level13"));
    EXPECT_EQ(logLines(), std::vector<std::string>{"info: Level locked"});
    ASSERT_TRUE(press("Level12"));
    EXPECT_EQ(store().getInt("Quest"), 11);
    EXPECT_EQ(store().getInt("SavedQuest"), 10);
    engine.step();
    EXPECT_EQ(scene(), "Loading");
}

TEST_F(CLManagerTest, AnUnlockedLevelWithoutItsOwnIconKeepsTheScenePicture) {
    store().setInt("SavedQuest", 5);
    load("CrazylevelScene");
    // A marker sprite tells a button that start() left alone from one it repainted. SavedQuest 5
    // opens index 4, but four icons cover indices 0 to 3 only, so it keeps the marker; index 6 is
    // locked and gets the lock without needing an icon.
    levelButton(4).setSprite({"scene_picture"});
    levelButton(6).setSprite({"scene_picture"});
    levels().levelIcons.resize(4);
    levels().start();
    EXPECT_EQ(picture(4), "scene_picture");
    EXPECT_EQ(picture(6), "lock");
}

TEST_F(CLManagerTest, TheHintShowsUntilDismissedAndThenThePanelsTurnWhite) {
    load("CrazylevelScene");
    EXPECT_TRUE(script<OnBoardCr>().onBoard->activeSelf());
    const bc::Color tinted = levelButton(0).color();
    EXPECT_NE(tinted, (bc::Color{255, 255, 255, 255}));
    ASSERT_TRUE(press("GotItButton"));
    EXPECT_EQ(store().getInt("OnBoardCR"), 1);

    load("CrazylevelScene");
    EXPECT_FALSE(script<OnBoardCr>().onBoard->activeSelf());
    const bc::Color white{255, 255, 255, 255};
    EXPECT_EQ(levels().mainPanel->getComponent<bc::Image>()->color(), white);
    // Whitening covers the first three buttons; the fourth is compared with its scene tint to show
    // where it stops.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(levelButton(i).color(), white) << i;
    EXPECT_EQ(levelButton(3).color(), (bc::Color{0.86f, 0.91f, 1.0f, 1}));  // untouched
}

TEST_F(CLManagerTest, StoredSoundOffSilencesTheScreenFromTheFirstFrame) {
    // The stored flag is inverted: 1 means the sound is off.
    store().setInt("BgSound", 1);
    load("CrazylevelScene");
    EXPECT_FALSE(levels().sManager->enabled());
    EXPECT_FALSE(levels().sManager->isPlaying());
}

TEST_F(CLManagerTest, BackGoesToTheSelectionScreen) {
    load("CrazylevelScene");
    ASSERT_TRUE(press("BackButton"));
    engine.step();
    EXPECT_EQ(scene(), "Inappurchase");
}

struct SkipCase {
    const char* name;
    int savedBefore;
    int savedAfter;
};

class LevelSkip : public CLManagerTest, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(LevelSkip, AnEarnedSkipOpensTheNextLevelUpToTenAndReloads) {
    auto ads = startAds();
    store().setInt("SavedQuest", GetParam().savedBefore);
    store().setInt("TotalScore", 100);
    load("CrazylevelScene");
    // Counted after the first load, so the later comparison sees just the reload caused by the
    // skip.
    const int loads = engine.scenes().loadCount();
    ASSERT_TRUE(press("SkipButton"));
    // The press leaves skiplvl as a mark for the reward that follows. Handling the reward removes
    // the mark and moves SavedQuest instead of paying coins, so TotalScore stays at 100.
    EXPECT_EQ(store().getInt("skiplvl"), 1);
    ASSERT_TRUE(ads->earn());
    engine.runFrames(3);
    EXPECT_FALSE(store().hasKey("skiplvl"));
    EXPECT_EQ(store().getInt("SavedQuest"), GetParam().savedAfter);
    EXPECT_EQ(store().getInt("TotalScore"), 100);
    EXPECT_EQ(engine.scenes().loadCount(), loads + 1);
    EXPECT_EQ(scene(), "CrazylevelScene");
    EXPECT_EQ(picture(9), GetParam().savedAfter >= 9 ? "level_10" : "lock");
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelSkip,
                         ::testing::Values(SkipCase{"AtNine", 9, 10}, SkipCase{"AtTen", 10, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

// Once the first chapter is finished a skip opens the second's levels one
// by one, and the screen shows them at once.
TEST_F(CLManagerTest, AnEarnedSkipAfterTheFirstChapterOpensTheSecondsNextLevel) {
    auto ads = startAds();
    store().setInt("SavedQuest", 10);
    // A value of 3 opens levels 11 to 14; the skip makes it 4, which opens index 4, level 15.
    store().setInt("SavedQuest2", 3);
    load("CrazylevelScene");
    EXPECT_EQ(secondPicture(4), "lock");
    ASSERT_TRUE(press("SkipButton"));
    ASSERT_TRUE(ads->earn());
    engine.runFrames(3);
    EXPECT_EQ(store().getInt("SavedQuest"), 10);
    EXPECT_EQ(store().getInt("SavedQuest2"), 4);
    EXPECT_EQ(scene(), "CrazylevelScene");
    EXPECT_EQ(secondPicture(4), "level_15");
}

// The pending skip outlives the missing video: the next earned reward,
// here the selection screen's coin video, is taken as the skip.
TEST_F(CLManagerTest, SkipWithNoVideoMakesTheNextCoinVideoASkip) {
    auto ads = startAds();
    // Turning the fill off is followed by a new request before the screen opens, so that the press
    // finds no video to show.
    ads->setFill(bc::AdKind::Rewarded, 0, false);
    MediationManager::Instance->RequestAdmobRewarded();
    engine.runFrames(2);
    store().setInt("SavedQuest", 2);
    store().setInt("TotalScore", 100);
    load("CrazylevelScene");
    ASSERT_TRUE(press("SkipButton"));
    engine.runFrames(2);
    EXPECT_FALSE(ads->fullScreenAd().has_value());
    EXPECT_EQ(scene(), "CrazylevelScene");
    EXPECT_EQ(store().getInt("skiplvl"), 1);

    ads->setFill(bc::AdKind::Rewarded, 0, true);
    ASSERT_TRUE(press("BackButton"));
    engine.runFrames(3);
    ASSERT_EQ(scene(), "Inappurchase");
    script<Gameplay>().WatchVideo();  // none loaded yet: this asks for one
    engine.runFrames(2);
    script<Gameplay>().WatchVideo();
    ASSERT_TRUE(ads->earn());
    engine.runFrames(3);
    // The reward is earned on the selection screen, yet it raises SavedQuest from 2 to 3, pays no
    // coins and leads to the level screen, because skiplvl was still set.
    EXPECT_EQ(store().getInt("SavedQuest"), 3);
    EXPECT_EQ(store().getInt("TotalScore"), 100);
    EXPECT_EQ(scene(), "CrazylevelScene");
}

// A mended fault: the mirror used to add one more surviving copy at every
// load of its scene.
TEST_F(CLManagerTest, TheProgressMirrorKeepsOneCopyAcrossLoads) {
    for (int i = 0; i < 3; ++i) {
        load("CrazylevelScene");
        load("Inappurchase");
    }
    load("CrazylevelScene");
    EXPECT_EQ(engine.findObjectsOfType<test>(true).size(), 1u);
    store().setInt("Quest", 4);
    store().setInt("SavedQuest", 7);
    store().setInt("Toturial", 2);
    // The mirror takes over the stored values during a frame, so they are read after a step. Its
    // Tutorial field is filled from the key spelled "Toturial", and RanOnce reads 0 because
    // nothing was stored for it.
    engine.step();
    test& mirror = *test::instance;
    EXPECT_EQ(mirror.Quest, 4);
    EXPECT_EQ(mirror.SavedQuest, 7);
    EXPECT_EQ(mirror.Tutorial, 2);
    EXPECT_EQ(mirror.RanOnce, 0);
}

}  // namespace
}  // namespace frontend_test
