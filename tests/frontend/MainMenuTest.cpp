/*
 * Drives the main menu scene as a player would: each menu test seeds the stored settings, loads
 * "MainMenu", advances simulated time and reads back panels, texts and recorded side effects.
 * Seeds go in before the load because the menu reads them while opening. Bare calls to events(),
 * sounds() or takeRecords() discard what was recorded so far, so that a later exact comparison
 * sees the tested action alone. Statics such as vidmngr::vid outlive a scene load, which the intro
 * tests both rely on and reset. The screenshot test at the end needs no menu and runs a bare
 * engine in its own folder.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include <unistd.h>

#include "FrontEndFixture.h"
#include "ads/Idspack.h"
#include "frontend/OnBoardMm.h"
#include "frontend/TakeScreenshot.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace frontend_test {
namespace {

class MainMenuTest : public FrontEndTest {
protected:
    // Looks the script up on each call, so after a reload it yields the new scene's menu and not
    // the old one.
    mainmenu& menu() { return script<mainmenu>(); }
    // Stricter than activeSelf(): a panel that is itself switched on still counts as hidden while
    // one of its parents is off.
    bool shown(bc::GameObject* o) { return o->activeInHierarchy(); }
    std::string soundPicture() { return menu().sound->getComponent<bc::Image>()->sprite().name; }
};

TEST_F(MainMenuTest, FirstStartWaitsOnThePrivacyPanelUntilAccepted) {
    load("MainMenu");
    // Six seconds is longer than the four the bar needs to fill, so a fill of 0 shows that loading
    // waits for the acceptance and is not merely slow.
    seconds(6);
    EXPECT_TRUE(shown(menu().privacyPolicy));
    EXPECT_FALSE(shown(menu().LoadingPanel));
    EXPECT_FALSE(menu().MainMenu->activeSelf());
    EXPECT_FLOAT_EQ(menu().loadingBar->fillAmount(), 0);

    ASSERT_TRUE(press("AcceptButton"));
    EXPECT_EQ(store().getInt("PrivacyPolicy"), 1);
    EXPECT_FALSE(menu().privacyPolicy->activeSelf());
    EXPECT_TRUE(shown(menu().LoadingPanel));
    seconds(2);
    EXPECT_NEAR(menu().loadingBar->fillAmount(), 0.5f, 0.02f);  // a quarter per second
    // 2 + 2.1 = 4.1 s, just past the 4 s that a full bar takes at a quarter per second, so the
    // menu must have replaced the loading panel.
    seconds(2.1);
    EXPECT_TRUE(menu().MainMenu->activeSelf());
    EXPECT_TRUE(menu().timeReward->activeSelf());
    EXPECT_FALSE(menu().LoadingPanel->activeSelf());
}

TEST_F(MainMenuTest, LaterStartRunsTheLoadingBarAtOnceAndShowsTheTopBanner) {
    auto ads = startAds();
    // Drops whatever starting the ads recorded, leaving only the requests made by the menu for the
    // comparison at the end.
    ads->takeRecords();
    store().setInt("PrivacyPolicy", 1);
    load("MainMenu");
    EXPECT_FALSE(menu().privacyPolicy->activeSelf());
    EXPECT_TRUE(menu().LoadingPanel->activeSelf());
    // No button was pressed: with the policy already stored, the bar has begun to move by the time
    // load() returns.
    EXPECT_GT(menu().loadingBar->fillAmount(), 0);
    // 3.9 s stays just below the 4 s fill time and the next 0.2 s crosses it, which pins the
    // switch to the menu to that moment.
    seconds(3.9);
    EXPECT_FALSE(menu().MainMenu->activeSelf());
    seconds(0.2);
    EXPECT_TRUE(menu().MainMenu->activeSelf());
    EXPECT_EQ(ads->takeRecords(), std::vector<std::string>{"show banner 0"});
}

TEST_F(MainMenuTest, ArrivingFromAPausedGameStillFillsTheBar) {
    store().setInt("PrivacyPolicy", 1);
    // A paused game leaves the time scale at 0, and a bar advancing with scaled time would then
    // stand still for good. Opening the menu has to put it back to 1.
    engine.setTimeScale(0);
    load("MainMenu");
    EXPECT_EQ(engine.timeScale(), 1);
    seconds(4.2);
    EXPECT_TRUE(menu().MainMenu->activeSelf());
}

struct SoundCase {
    const char* name;
    // Whether the "BgSound" key exists before the menu opens.
    bool storedOff;
};

class MenuSoundSwitch : public MainMenuTest, public ::testing::WithParamInterface<SoundCase> {};

// Opening the menu re-applies the stored choice (with one click sound); one
// press switches it the other way.
TEST_P(MenuSoundSwitch, OpensWithTheStoredChoiceAndOnePressFlipsIt) {
    const bool off = GetParam().storedOff;
    // Sound off is expressed by the key being present, so the other case leaves the key out
    // instead of storing a 0.
    if (off) store().setInt("BgSound", 1);
    load("MainMenu");
    EXPECT_EQ(menu().BgSound->enabled(), !off);
    EXPECT_EQ(mainmenu::soundOn, !off);
    EXPECT_EQ(soundPicture(), off ? "sound_off" : "sound_on");
    // Re-applying the choice on opening must not flip it: the key is there afterwards exactly when
    // it was there before.
    EXPECT_EQ(store().hasKey("BgSound"), off);

    menu().mute();
    EXPECT_EQ(menu().BgSound->enabled(), off);
    EXPECT_EQ(mainmenu::soundOn, off);
    EXPECT_EQ(soundPicture(), off ? "sound_on" : "sound_off");
    // Switching the sound on removes the key and switching it off writes it, so the key's presence
    // is again the opposite of the sound state.
    EXPECT_EQ(store().hasKey("BgSound"), !off);
    EXPECT_EQ(menu().sound->getComponent<bc::Animator>()->currentState(), "Volum");
}

// The last argument names each instance after its case, so a failure reads StoredOff or
// NothingStored and not a bare index.
INSTANTIATE_TEST_SUITE_P(Cases, MenuSoundSwitch,
                         ::testing::Values(SoundCase{"StoredOff", true}, SoundCase{"NothingStored", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainMenuTest, OpeningPlaysTheClickOnceAndWritesTheCoinsAndTheTutorialFlag) {
    store().setInt("TotalScore", 1234);
    load("MainMenu");
    std::vector<std::string> played = sounds();
    // Counts one entry instead of comparing the whole list, so other sounds started on opening do
    // not matter.
    EXPECT_EQ(std::count(played.begin(), played.end(), "ButtonClick@0.7"), 1);
    EXPECT_EQ(menu().scoretxt->text(), "1234");
    // The static points at the very text component of this scene, which lets code without a menu
    // reference update the shown coins. The reward tests read the balance through it.
    EXPECT_EQ(mainmenu::Score, menu().scoretxt);
    // The key is checked as well as the value, because a 0 alone would not show that anything was
    // written.
    EXPECT_TRUE(store().hasKey("Toturial"));
    EXPECT_EQ(store().getInt("Toturial"), 0);
    EXPECT_FALSE(menu().exitScreen->activeSelf());
}

TEST_F(MainMenuTest, ResetClearsProgressOnlyAndReloadsTheMenu) {
    // Everything a reset must leave alone: consent, sound, unlocks and the daily reward state.
    // "Tutorial" here and "Toturial" below are two separate keys, and only the second ends up at
    // 0.
    const std::vector<std::pair<const char*, int>> kept = {
        {"PrivacyPolicy", 1}, {"BgSound", 1},     {"OnBoardMM", 1}, {"UnlockCar01", 1}, {"UnLockPlayer", 1},
        {"Quest", 4},         {"Tutorial", 1},    {"Days", 2},      {"year", 2027},     {"carNo", 1},
    };
    for (auto [key, value] : kept) store().setInt(key, value);
    store().setInt("TotalScore", 900);
    store().setInt("SavedQuest", 6);
    store().setInt("SavedQuest2", 3);
    store().setInt("LevelKey", 5);
    store().setInt("car1", 0);
    store().setInt("car2", 1);
    store().setInt("FreeModeLock", 1);
    store().setInt("Toturial", 3);
    load("MainMenu");
    const int loads = engine.scenes().loadCount();
    events();

    menu().ResetGame();
    // Lets the requested reload take place; the checks below look at the reopened menu.
    engine.step();
    // These keys still exist after the reset and hold 0, whereas "FreeModeLock" is gone from the
    // store altogether.
    for (const char* key : {"TotalScore", "SavedQuest", "SavedQuest2", "LevelKey", "car1", "car2", "Toturial"}) {
        EXPECT_TRUE(store().hasKey(key)) << key;
        EXPECT_EQ(store().getInt(key), 0) << key;
    }
    EXPECT_FALSE(store().hasKey("FreeModeLock"));
    for (auto [key, value] : kept) EXPECT_EQ(store().getInt(key), value) << key;
    EXPECT_EQ(engine.scenes().loadCount(), loads + 1);
    EXPECT_EQ(scene(), "MainMenu");
    EXPECT_EQ(events(), std::vector<std::string>{"Game_Reset"});
    EXPECT_TRUE(menu().LoadingPanel->activeSelf());  // the policy stays accepted
    EXPECT_EQ(menu().scoretxt->text(), "0");
}

// "SavedQuest2" is zeroed only if it already exists. Above it held 3 and ended as 0; here it is
// absent and has to stay absent.
TEST_F(MainMenuTest, ResetOfAStoreThatNeverReachedTheSecondChapterAddsNoKeyOfIt) {
    store().setInt("SavedQuest", 4);
    load("MainMenu");
    menu().ResetGame();
    engine.step();
    EXPECT_EQ(store().getInt("SavedQuest"), 0);
    EXPECT_FALSE(store().hasKey("SavedQuest2"));
}

TEST_F(MainMenuTest, FeedbackMailWithEmptySubjectAndBodyKeepsBothParts) {
    load("MainMenu");
    menu().mailto = "help@brindlecove.example";
    menu().subject = "";
    menu().body = "";
    menu().SendEmail();
    // Both query parts stay in the link with nothing after the equals sign; they are not dropped
    // when empty.
    EXPECT_EQ(links(), std::vector<std::string>{"mailto:help@brindlecove.example?subject=&body="});
    EXPECT_TRUE(menu().MainMenu->activeSelf());
    EXPECT_FALSE(menu().RateusPanel->activeSelf());
}

TEST_F(MainMenuTest, RateUsOpensTheStoreAppPage) {
    load("MainMenu");
    menu().RateUs();
    // The market scheme addresses the store app directly, unlike the star panel's Rateus(), which
    // opens a web page.
    EXPECT_EQ(links(), std::vector<std::string>{"market://details?id=" + Idspack::PACKAGE_NAME});
}

// One menu operation with the panel states expected after it. The expected menu state counts only
// if menuTouched is set.
struct PanelCase {
    const char* operation;
    bool menuShown;    // the menu panel afterwards,
    bool menuTouched;  // unless the operation leaves it alone
    // A function and not a pointer, because the cases are built before any scene exists; it is
    // called once the menu is loaded.
    std::function<bc::GameObject*(mainmenu&)> panel;
    bool panelShown;
};

class MenuPanels : public MainMenuTest, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(MenuPanels, EachOperationClicksAndSwitchesItsPanels) {
    store().setInt("PrivacyPolicy", 1);
    store().setInt("OnBoardMM", 1);
    load("MainMenu");
    // Lets the loading bar finish first. Its own switch to the menu panel at 4 s could otherwise
    // overlap with the states set up below.
    seconds(4.2);
    const PanelCase& c = GetParam();
    bc::GameObject* panel = c.panel(menu());
    // Starts the panel in the opposite state, so the check passes only if the operation really
    // changes it.
    panel->setActive(!c.panelShown);
    menu().MainMenu->setActive(true);
    // Empties the sound record, which makes the front entry below the first sound of the operation
    // itself.
    sounds();
    const bc::Operation* op = bc::findOperation(menu().operations(), c.operation);
    // Stops here if the name is not in the operation table, before the pointer is used.
    ASSERT_NE(op, nullptr);
    op->invoke(menu(), 0);
    EXPECT_EQ(sounds().front(), "ButtonClick@0.7");
    EXPECT_EQ(panel->activeSelf(), c.panelShown);
    EXPECT_EQ(menu().MainMenu->activeSelf(), c.menuTouched ? c.menuShown : true);
}

// The two setting operations leave the main menu panel as it is, so their menuShown value is
// ignored; the other six switch it together with their own panel.
INSTANTIATE_TEST_SUITE_P(
    Cases, MenuPanels,
    ::testing::Values(PanelCase{"OpenReset", false, true, [](mainmenu& m) { return m.resetPanel; }, true},
                      PanelCase{"CloseReset", true, true, [](mainmenu& m) { return m.resetPanel; }, false},
                      PanelCase{"OpenSetting", true, false, [](mainmenu& m) { return m.SettingPanel; }, true},
                      PanelCase{"CloseSetting", true, false, [](mainmenu& m) { return m.SettingPanel; }, false},
                      PanelCase{"OpenRateus", false, true, [](mainmenu& m) { return m.RateusPanel; }, true},
                      PanelCase{"HideRateus", true, true, [](mainmenu& m) { return m.RateusPanel; }, false},
                      PanelCase{"Exiitscreen", false, true, [](mainmenu& m) { return m.exitScreen; }, true},
                      PanelCase{"noexit", true, true, [](mainmenu& m) { return m.exitScreen; }, false}),
    [](const auto& info) { return std::string(info.param.operation); });

TEST_F(MainMenuTest, ExitScreenShowsAnInterstitialAndItsYesQuits) {
    auto ads = startAds();
    store().setInt("PrivacyPolicy", 1);
    load("MainMenu");
    ads->takeRecords();
    events();
    menu().Exiitscreen();
    EXPECT_EQ(ads->takeRecords(), std::vector<std::string>{"show interstitial 0"});
    EXPECT_EQ(events(), std::vector<std::string>{"Game_Exit"});
    // Opening the exit screen shows the ad and logs the event but does not quit yet; only Exit()
    // asks for that.
    EXPECT_FALSE(engine.quitRequested());
    menu().Exit();
    EXPECT_TRUE(engine.quitRequested());
}

TEST_F(MainMenuTest, PlayGoesToTheSelectionScreen) {
    load("MainMenu");
    events();
    menu().PlayLevel();
    engine.step();
    EXPECT_EQ(scene(), "Inappurchase");
    EXPECT_EQ(events(), std::vector<std::string>{"Play_Game"});
}

TEST_F(MainMenuTest, OnboardingHintShowsUntilDismissedOnce) {
    load("MainMenu");
    bc::GameObject* hint = script<OnBoardMm>().onBoard;
    EXPECT_TRUE(hint->activeSelf());
    script<OnBoardMm>().OnBoardingMoff();
    EXPECT_FALSE(hint->activeSelf());
    EXPECT_EQ(store().getInt("OnBoardMM"), 1);
    // The second load finds the key stored by the dismissal and opens with the hint hidden.
    load("MainMenu");
    EXPECT_FALSE(script<OnBoardMm>().onBoard->activeSelf());
}

// The intro view plays on the first visit of a run only.
class MenuIntroTest : public MainMenuTest {
protected:
    // The flag is static and may still be set from an earlier test in the same process. Clearing
    // it here, before the scene loads, makes every test of this fixture begin as a first visit.
    MenuIntroTest() { vidmngr::vid = false; }
    vidmngr& intro() { return script<vidmngr>(); }
};

TEST_F(MenuIntroTest, FirstVisitShowsTheIntroViewForSixSeconds) {
    load("MainMenu");
    EXPECT_FALSE(intro().mainCanvas->activeSelf());
    EXPECT_FALSE(intro().Canvas1->activeSelf());
    EXPECT_FALSE(intro().ExitCanvas->enabled());
    EXPECT_TRUE(intro().maincam->activeSelf());
    seconds(5.9);
    // The flag is set when the view ends, not when it starts: still false at 5.9 s, true at 6.1 s.
    EXPECT_FALSE(vidmngr::vid);
    seconds(0.2);
    EXPECT_TRUE(intro().mainCanvas->activeSelf());
    EXPECT_FALSE(intro().maincam->activeSelf());
    EXPECT_TRUE(vidmngr::vid);

    // Same run, second visit: the flag is now true, so the menu canvases are up straight after the
    // load.
    load("MainMenu");
    EXPECT_TRUE(intro().mainCanvas->activeSelf());
    EXPECT_TRUE(intro().ExitCanvas->enabled());
    EXPECT_FALSE(intro().maincam->activeSelf());
}

TEST_F(MenuIntroTest, HomeAfterAWonLevelSkipsTheIntroViewOnce) {
    GameManager::loadingCanvas = true;
    load("MainMenu");
    EXPECT_TRUE(intro().mainCanvas->activeSelf());
    EXPECT_FALSE(intro().maincam->activeSelf());
    // The flag is used up by this load, so it skips the view just once.
    EXPECT_FALSE(GameManager::loadingCanvas);
    // Skipping the view does not mark it as seen at once; the six seconds still run in the
    // background and set the flag when they end.
    EXPECT_FALSE(vidmngr::vid);
    seconds(6.1);
    EXPECT_TRUE(vidmngr::vid);
}

// Runs the test body in a fresh working folder, since the screenshot names
// are looked up there.
class ScreenshotTest : public ::testing::Test {
protected:
    // Initialised when the fixture is built, before SetUp() changes the folder, so it holds the
    // place to return to.
    std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::path folder;

    void SetUp() override {
        const char* base = std::getenv("BC_TEST_TMP");
        // The process id keeps test processes running side by side out of each other's folder.
        folder = std::filesystem::path(base ? base : std::filesystem::temp_directory_path().string()) /
                 ("screenshots-" + std::to_string(::getpid()));
        // An earlier run with the same id may have left files behind, and these would shift the
        // next free screenshot number.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        std::filesystem::current_path(folder);
    }
    void TearDown() override {
        // Goes back before deleting, so the process is not left with a working folder that no
        // longer exists.
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(folder);
    }
};

TEST_F(ScreenshotTest, F9TakesTheNextFreeNameAfterExistingFiles) {
    // Each stream is a temporary that closes at the end of its statement, so both files are on
    // disk before the engine starts.
    for (const char* name : {"screenshot1.png", "screenshot2.png"}) std::ofstream(name) << "png";
    bc::Engine engine;
    engine.createObject("ScreenshotKey").addComponent<TakeScreenshot>();
    engine.step();
    EXPECT_TRUE(engine.screenshots().requested().empty());
    engine.input().pressKey("f9");
    engine.step();
    // A frame without a new press separates the two presses, so they count as two.
    engine.step();
    engine.input().pressKey("f9");
    engine.step();
    // Names 1 and 2 are taken, so the first press gets 3, and the second gets 4 instead of asking
    // for 3 again.
    EXPECT_EQ(engine.screenshots().requested(), (std::vector<std::string>{"screenshot3.png", "screenshot4.png"}));
}

}  // namespace
}  // namespace frontend_test
