/*
 * Checks MediationManager against the simulated ad SDK by comparing two exact lists: the log lines
 * and the SDK's records of create, load, show, hide and destroy. The fixture creates one manager
 * that has requested nothing yet; initialise() makes the first requests, runs a frame so that the
 * loads answer, and empties both lists. SDK events reach the manager in engine.step(), so the
 * tests step after each show, close or earn whose effect they check. The later tests cover
 * rewards, duplicates and destruction of the manager.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "ads/Idspack.h"
#include "ads/MediationManager.h"
#include "launch/SimulatedServices.h"
#include "director/AdCalls.h"
#include "frontend/Gameplay.h"
#include "platform/Engine.h"
#include "platform/services/SimulatedAdsSdk.h"
#include "platform/ui/Text.h"

namespace {

using Lines = std::vector<std::string>;

// An engine with the simulated services and one ad mediation object, as
// the boot scene leaves it.
class MediationManagerTest : public ::testing::Test {
protected:
    MediationManagerTest() {
        bc::installSimulatedServices(engine);
        sdk = dynamic_cast<bc::SimulatedAdsSdk*>(engine.service<bc::AdsSdk>());
        // The manager is added directly instead of loading the boot scene, so no ad is requested
        // until a test asks for it.
        manager = &engine.createObject("MediationManager").addComponent<MediationManager>();
        // The reward that skips a level loads this scene, so it must be registered for those
        // cases.
        engine.scenes().registerScene("CrazylevelScene", [](bc::Engine& e) { e.createObject("LevelSelection"); });
    }
    // CoinText is static and may point to a label owned by this test's engine; clearing it keeps
    // the next test from using a dead pointer.
    ~MediationManagerTest() override { Gameplay::CoinText = nullptr; }

    // Initialises, lets every load answer and forgets what that logged.
    void initialise() {
        manager->Initialization();
        // One frame is enough for the requested loads to answer, because the simulation runs
        // without an extra delay here.
        engine.step();
        takeLog();
        sdk->takeRecords();
    }
    Lines takeLog() { return engine.log().takeRecent(); }
    // The log lines that start with `prefix`.
    Lines logLinesStarting(const std::string& prefix) {
        Lines picked;
        // Reading empties the log, so lines without the prefix are lost to later calls too.
        for (const std::string& line : takeLog())
            if (line.rfind(prefix, 0) == 0) picked.push_back(line);
        return picked;
    }

    bc::Engine engine;
    bc::SimulatedAdsSdk* sdk = nullptr;
    MediationManager* manager = nullptr;
};

// The third text has no colon after "Interstitial". These lines are compared exactly, so the
// difference must stay.
const Lines kInterstitialRequestLines{
    "info: Interstitial: 0 Requested Successfully",
    "info: Interstitial: 1 Requested Successfully",
    "info: Interstitial 2 Requested Successfully",
};
// What a renewed request records: each old interstitial is destroyed before its replacement is
// created. The first request has no destroy records, as there is nothing to replace.
const Lines kInterstitialRequestRecords{
    "destroy interstitial 0", "create interstitial 0", "load interstitial 0",
    "destroy interstitial 1", "create interstitial 1", "load interstitial 1",
    "destroy interstitial 2", "create interstitial 2", "load interstitial 2",
};

TEST_F(MediationManagerTest, InitializationRequestsEveryAdInOrderWithItsLogLine) {
    manager->Initialization();
    EXPECT_EQ(takeLog(), (Lines{
                             "info: banner 0  Requested Successfully",
                             "info: banner 1  Requested Successfully",
                             "info: banner 2  Requested Successfully",
                             "info: Interstitial: 0 Requested Successfully",
                             "info: Interstitial: 1 Requested Successfully",
                             "info: Interstitial 2 Requested Successfully",
                             "info: RewardedAD Requested Successfully",
                             "info: native banner 0  Requested Successfully",
                             "info: native banner 1  Requested Successfully",
                             "info: native banner 2  Requested Successfully",
                         }));
    // Banners load hidden; nothing is on screen until a show.
    EXPECT_EQ(sdk->takeRecords(), (Lines{
                                      "create banner 0", "load banner 0", "hide banner 0",
                                      "create banner 1", "load banner 1", "hide banner 1",
                                      "create banner 2", "load banner 2", "hide banner 2",
                                      "create interstitial 0", "load interstitial 0",
                                      "create interstitial 1", "load interstitial 1",
                                      "create interstitial 2", "load interstitial 2",
                                      "create rewarded 0", "load rewarded 0",
                                      "create native 0", "load native 0", "hide native 0",
                                      "create native 1", "load native 1", "hide native 1",
                                      "create native 2", "load native 2", "hide native 2",
                                  }));
    // The loads and the SDK start answer in this frame, so none of their messages were in the log
    // read above.
    engine.step();
    // Kept in a variable because several checks need it and a second takeLog() would return
    // nothing.
    const Lines answers = takeLog();
    EXPECT_EQ(std::count(answers.begin(), answers.end(), "info: HandleAdLoaded event received"), 6)
        << "three top banners and three interstitials; medium rectangles have no handlers";
    EXPECT_EQ(std::count(answers.begin(), answers.end(), "info: HandleRewardedAdLoaded event received"), 1);
    EXPECT_NE(std::find(answers.begin(), answers.end(), "info: Adapter: SimulatedAdapter is initialized."),
              answers.end());
    EXPECT_TRUE(sdk->bannersOnScreen().empty());
}

TEST_F(MediationManagerTest, AdapterStatusIsLoggedPerAdapterOnceTheSdkHasStarted) {
    // One adapter of each state, with a description on the second: "timeout" must not show up in
    // the logged line.
    sdk->setAdapters({{"AlphaAdapter", {bc::AdapterStatus::State::Ready, ""}},
                      {"BetaAdapter", {bc::AdapterStatus::State::NotReady, "timeout"}}});
    manager->Initialization();
    // Drops the request lines, leaving only what the SDK's answer adds.
    takeLog();
    engine.step();
    EXPECT_EQ(logLinesStarting("info: Adapter:"),
              (Lines{"info: Adapter: AlphaAdapter is initialized.", "info: Adapter: BetaAdapter not ready."}));
}

TEST_F(MediationManagerTest, FailedLoadsLogTheTextFormOfTheFailure) {
    // One unit of two different kinds fails, so the same message is expected twice.
    sdk->setFill(bc::AdKind::Banner, 1, false);
    sdk->setFill(bc::AdKind::Interstitial, 2, false);
    manager->Initialization();
    takeLog();
    engine.step();
    EXPECT_EQ(logLinesStarting("info: HandleFailedToReceiveAd"),
              Lines(2, "info: HandleFailedToReceiveAd event received with message: Code: 3, Message: No fill."));
}

TEST_F(MediationManagerTest, InterstitialZeroNotLoadedShowsOneAndItsCloseRequestsAllThreeAgain) {
    // Unit 0 stays empty while 1 and 2 load, so the show has to move on to the next unit.
    sdk->setFill(bc::AdKind::Interstitial, 0, false);
    initialise();
    manager->ShowAdmobInterstial();
    // The exact match also shows that neither the second network nor a new request is involved as
    // long as one unit is ready.
    EXPECT_EQ(sdk->takeRecords(), (Lines{"show interstitial 1"}));
    ASSERT_EQ(sdk->fullScreenAd(), (bc::AdSlot{bc::AdKind::Interstitial, 1}));
    // The opened event is delivered with the next frame, not during the show call.
    engine.step();
    EXPECT_EQ(takeLog(), (Lines{"info: HandleAdOpened event received"}));

    ASSERT_TRUE(sdk->close());
    engine.step();
    Lines expected{"info: HandleAdClosed event received"};
    // The close is logged first and the three new requests follow it.
    expected.insert(expected.end(), kInterstitialRequestLines.begin(), kInterstitialRequestLines.end());
    EXPECT_EQ(takeLog(), expected);
    // Unit 2 was loaded and never shown, yet it is destroyed and requested again with the others.
    EXPECT_EQ(sdk->takeRecords(), kInterstitialRequestRecords);
}

TEST_F(MediationManagerTest, NoInterstitialReadyAsksTheSecondNetworkAndRequestsTheThreeAgain) {
    for (int unit = 0; unit < 3; ++unit) sdk->setFill(bc::AdKind::Interstitial, unit, false);
    initialise();
    manager->ShowAdmobInterstial();
    // The second network is asked before the new requests go out, and the order of the records
    // pins this.
    Lines expected{"second show interstitial"};
    expected.insert(expected.end(), kInterstitialRequestRecords.begin(), kInterstitialRequestRecords.end());
    EXPECT_EQ(sdk->takeRecords(), expected);
    EXPECT_EQ(takeLog(), kInterstitialRequestLines);
    EXPECT_FALSE(sdk->fullScreenAd());
    // With no ad covering the game, time must go on at normal speed.
    EXPECT_EQ(engine.timeScale(), 1.0f);
}

TEST_F(MediationManagerTest, BeforeInitializationShowsOnlyStartLoadsAndHidesDoNothing) {
    // Hiding with no banners created must have no effect at all, neither in the records nor in the
    // log.
    manager->HideNativeBanner();
    manager->HideTopBanner();
    EXPECT_TRUE(sdk->takeRecords().empty());
    EXPECT_TRUE(takeLog().empty());

    manager->ShowAdmobInterstial();
    // The same fallback as with no ad ready, but without destroy records, since no interstitial
    // exists yet.
    Lines expected{"second show interstitial", "create interstitial 0", "load interstitial 0",
                   "create interstitial 1", "load interstitial 1", "create interstitial 2", "load interstitial 2"};
    EXPECT_EQ(sdk->takeRecords(), expected);

    manager->ShowTopBanner();
    // The show turns into a first request for all three banners, each of them hidden after its
    // load call.
    EXPECT_EQ(sdk->takeRecords(), (Lines{"create banner 0", "load banner 0", "hide banner 0", "create banner 1",
                                         "load banner 1", "hide banner 1", "create banner 2", "load banner 2",
                                         "hide banner 2"}));
    // The loads answer here; the earlier show is not remembered and carried out late.
    engine.step();
    EXPECT_TRUE(sdk->bannersOnScreen().empty()) << "a show before the banners exist shows nothing now";
}

TEST_F(MediationManagerTest, BannersShowTheFirstUnitAndHideAsTheirTablesSay) {
    initialise();
    manager->ShowTopBanner();
    manager->ShowNativeBanner();
    EXPECT_EQ(sdk->takeRecords(), (Lines{"show banner 0", "show native 0"}));
    const auto shown = sdk->bannersOnScreen();
    // Must be an ASSERT, since the checks below index both elements.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].slot, (bc::AdSlot{bc::AdKind::Banner, 0}));
    EXPECT_EQ(shown[0].position, bc::BannerPosition::top());
    EXPECT_EQ(shown[1].slot, (bc::AdSlot{bc::AdKind::Native, 0}));
    EXPECT_EQ(shown[1].position, bc::BannerPosition::at(0, 52));

    manager->HideNativeBanner();
    manager->HideTopBanner();
    // The two hides differ: the native one goes through all three units, the top one touches unit
    // 0 only.
    EXPECT_EQ(sdk->takeRecords(), (Lines{"hide native 0", "hide native 1", "hide native 2", "hide banner 0"}));
    EXPECT_TRUE(sdk->bannersOnScreen().empty());
}

TEST_F(MediationManagerTest, TheGameScenesAdCallsReachTheSingleton) {
    initialise();
    // The game scenes call the ads through this object; the records below must be the same as for
    // calls on the manager itself.
    AdCalls* calls = adCalls(engine);
    ASSERT_NE(calls, nullptr);
    calls->ShowNativeBanner();
    calls->HideNativeBanner();
    calls->HideTopBanner();
    calls->ShowAdmobInterstial();
    EXPECT_EQ(sdk->takeRecords(), (Lines{"show native 0", "hide native 0", "hide native 1", "hide native 2",
                                         "hide banner 0", "show interstitial 0"}));
}

// ---- the rewarded video ----

struct RewardCase {
    const char* name;
    // Whether "skiplvl" is stored before the video, which decides between skipping a level and
    // paying coins.
    bool skipPending;
    int savedQuest;
    int expectedSavedQuest;
    int expectedCoins;          // from 100
    const char* expectedScene;  // the scene current after the reward
    // Null where the reward loads another scene: the label was made in the scene left behind, so
    // it is not read then.
    const char* expectedLabel;
    friend void PrintTo(const RewardCase& c, std::ostream* os) { *os << c.name; }
};

class RewardGrantTest : public MediationManagerTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RewardGrantTest, EarnedRewardSkipsALevelOrPaysFiftyCoins) {
    const RewardCase& c = GetParam();
    engine.scenes().registerScene("Inappurchase", [](bc::Engine&) {});
    // The manager was created before this load and must outlive it, as it also must outlive the
    // load that a skipped level causes.
    ASSERT_TRUE(engine.loadSceneNow("Inappurchase"));
    bc::Text& label = engine.createObject("Coins").addComponent<bc::Text>();
    label.setText("100$");
    Gameplay::CoinText = &label;
    engine.settings().setInt("TotalScore", 100);
    engine.settings().setInt("SavedQuest", c.savedQuest);
    // The key is stored only for a pending skip; the coin case runs without it.
    if (c.skipPending) engine.settings().setInt("skiplvl", 1);
    // The ad unit says it pays 500: the game pays its own amount.
    sdk->setReward({"coins", 500});
    initialise();

    manager->ShowAdmobRewardedVideo();
    ASSERT_EQ(sdk->fullScreenAd(), (bc::AdSlot{bc::AdKind::Rewarded, 0}));
    engine.step();
    // The reward is earned while the video is still on screen, so it is not tied to closing the
    // ad.
    ASSERT_TRUE(sdk->earn());
    // Delivers the reward, together with the scene change where the case has one.
    engine.step();

    // A skip uses up its key, otherwise the next video would skip a level again instead of paying.
    EXPECT_EQ(engine.settings().hasKey("skiplvl"), false);
    EXPECT_EQ(engine.settings().getInt("SavedQuest"), c.expectedSavedQuest);
    EXPECT_EQ(engine.settings().getInt("TotalScore"), c.expectedCoins);
    EXPECT_EQ(engine.scenes().currentScene(), c.expectedScene);
    if (c.expectedLabel) {
        EXPECT_EQ(label.text(), c.expectedLabel);
    }
    // The manager survived the scene load and still runs the next video.
    EXPECT_EQ(MediationManager::Instance, manager);
}

// Coins go from 100 to 150, not 600, as the 500 announced by the ad unit is ignored. A skip moves
// SavedQuest from 9 to 10 and leaves the coins at 100. At 10 the quest stays at 10, but the scene
// is loaded all the same.
INSTANTIATE_TEST_SUITE_P(Cases, RewardGrantTest,
                         ::testing::Values(RewardCase{"coins", false, 3, 3, 150, "Inappurchase", "150$"},
                                           RewardCase{"skipFromNine", true, 9, 10, 100, "CrazylevelScene", nullptr},
                                           RewardCase{"skipAtTen", true, 10, 10, 100, "CrazylevelScene", nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MediationManagerTest, ARewardedVideoOnScreenRequestsTheNextAtOpeningAndAtClose) {
    initialise();
    manager->ShowAdmobRewardedVideo();
    engine.step();
    // The replacement is requested as soon as the video opens, while the first one is still on
    // screen.
    EXPECT_EQ(takeLog(), (Lines{"info: HandleRewardedAdOpening event received",
                                "info: RewardedAD Requested Successfully"}));
    // Closed without earn(), so this is the path of a viewer who leaves early.
    ASSERT_TRUE(sdk->close());
    engine.step();
    // The load requested at opening answers in this frame, ahead of the close event.
    const Lines log = takeLog();
    EXPECT_EQ(log.front(), "info: HandleRewardedAdLoaded event received") << "the one requested at opening";
    // The close makes another request even though the one from the opening has just loaded.
    EXPECT_EQ(Lines(log.begin() + 1, log.end()), (Lines{"info: HandleRewardedAdClosed event received",
                                                        "info: RewardedAD Requested Successfully"}));
    EXPECT_EQ(engine.settings().getInt("TotalScore"), 0) << "closed without the reward";
}

TEST_F(MediationManagerTest, NoRewardedVideoReadyAsksTheSecondNetworkAndRequestsOne) {
    // Rewarded ads have the single unit 0, so no other unit can step in.
    sdk->setFill(bc::AdKind::Rewarded, 0, false);
    initialise();
    manager->ShowAdmobRewardedVideo();
    // Unlike the interstitials, a renewed rewarded request records no destroy before the create.
    EXPECT_EQ(sdk->takeRecords(), (Lines{"second load rewarded", "create rewarded 0", "load rewarded 0"}));
    EXPECT_EQ(takeLog(), (Lines{"info: RewardedAD Requested Successfully"}));
    EXPECT_FALSE(sdk->fullScreenAd());
}

TEST_F(MediationManagerTest, ARewardedVideoThatFailsToShowIsReplacedAndPaysNothing) {
    initialise();
    manager->ShowAdmobInterstial();  // covers the screen, so the video cannot show
    manager->ShowAdmobRewardedVideo();
    // Drops what the two show calls have logged so far; the failure itself arrives with the next
    // frame.
    takeLog();
    engine.step();
    // The prefix leaves out the "RewardedAD Requested" lines and the interstitial's own events, so
    // just the failure remains.
    EXPECT_EQ(logLinesStarting("info: HandleRewarded"),
              (Lines{"info: HandleRewardedAdFailedToShow event received with message: "
                     "Another full-screen ad is already showing."}));
    sdk->takeRecords();
    // It is the interstitial that closes here, and that must not pay anything either.
    ASSERT_TRUE(sdk->close());
    engine.step();
    EXPECT_EQ(engine.settings().getInt("TotalScore"), 0);
}

// ---- the singleton ----

TEST_F(MediationManagerTest, ASecondManagerDestroysItselfAndInstanceKeepsTheFirstWithItsAds) {
    initialise();
    // This scene creates a manager of its own while the first one is still alive.
    engine.scenes().registerScene("Later", [](bc::Engine& e) {
        e.createObject("MediationManager").addComponent<MediationManager>();
    });
    ASSERT_TRUE(engine.loadSceneNow("Later"));
    engine.step();

    EXPECT_EQ(MediationManager::Instance, manager);
    EXPECT_EQ(engine.findObjectsOfType<MediationManager>(true).size(), 1u);
    EXPECT_FALSE(manager->gameObject().isDestroyed());
    // The first manager must keep its ads, not just its place in Instance: this one is still held
    // and still loaded after the scene change.
    ASSERT_TRUE(manager->interstitial0);
    EXPECT_TRUE(manager->interstitial0->isLoaded());
    EXPECT_TRUE(sdk->takeRecords().empty()) << "the copy requested nothing";
    manager->ShowAdmobInterstial();
    // A show through the surviving manager works at once, with no new request needed.
    EXPECT_EQ(sdk->takeRecords(), (Lines{"show interstitial 0"}));
}

TEST_F(MediationManagerTest, EventsForTheAdsOfADestroyedManagerAreIgnored) {
    manager->Initialization();
    // Destroyed with its requests still open, so their answers must not reach the dead object.
    engine.destroy(&manager->gameObject());
    engine.step();  // destroyed at the end of the frame
    takeLog();
    engine.step();  // the loads answer now
    EXPECT_TRUE(takeLog().empty());
    // Instance is cleared with its manager, so callers find null and not a dangling pointer.
    EXPECT_EQ(MediationManager::Instance, nullptr);
}

TEST(MediationManagerSettings, TheStorePackageOfTheSceneObjectBecomesTheGamesPackage) {
    // PACKAGE_NAME is static and outlives the engine, so the old value is kept and put back for
    // the tests that follow.
    const std::string before = Idspack::PACKAGE_NAME;
    {
        // The engine lives in its own block and is gone before the old value is restored.
        bc::Engine engine;
        engine.scenes().registerScene("Boot", [](bc::Engine& e) {
            auto& manager = e.createObject("MediationManager").addComponent<MediationManager>();
            // Assigned after addComponent() has returned, so the name can only be taken over later
            // in the scene load, not while the component is being constructed.
            manager.storePackageName = "com.example.elsewhere";
        });
        ASSERT_TRUE(engine.loadSceneNow("Boot"));
        EXPECT_EQ(Idspack::PACKAGE_NAME, "com.example.elsewhere");
    }
    Idspack::PACKAGE_NAME = before;
    EXPECT_EQ(Idspack::MORE_APPS_URL, "market://search?q=pub: Vantorly");
    EXPECT_EQ(Idspack::GAME_FULLNAME, "Brindlecove");
}

}  // namespace
