/*
 * Drives an ad SDK simulator by hand and compares what the game would hear with exact lists of
 * lines. Calls on an ad only queue their answers; events come out when a test calls pump(), so the
 * tests check both that nothing is heard too early and which pump brings it. The fixture owns one
 * SDK and one probe, and its helpers create ads whose events are written to the probe under a name
 * such as "banner0". What raises no event, such as the ad on screen or the record of calls, is
 * asked of the SDK directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/services/SimulatedAdsSdk.h"

namespace bc {
namespace {

// Wires every event of the ads it is given into one list of lines, so a
// test can check what the game would have heard and in which order.
class AdsProbe {
public:
    std::vector<std::string> lines;

    // Swapping with an empty list hands over the lines and forgets them in one step, so the next
    // comparison covers only what was raised after this call.
    std::vector<std::string> take() {
        std::vector<std::string> taken;
        taken.swap(lines);
        return taken;
    }

    // The handlers keep a copy of the name, because the helpers pass a temporary string, and a
    // plain pointer to the probe, which must therefore still exist whenever a watched ad raises an
    // event.
    void watch(BannerAd& ad, const std::string& name) {
        ad.onAdLoaded.add([this, name] { lines.push_back(name + " loaded"); });
        ad.onAdFailedToLoad.add([this, name](const AdError& e) { lines.push_back(name + " failed " + e.toString()); });
        ad.onAdOpened.add([this, name] { lines.push_back(name + " opened"); });
        ad.onAdClosed.add([this, name] { lines.push_back(name + " closed"); });
    }
    void watch(InterstitialAd& ad, const std::string& name) {
        ad.onAdLoaded.add([this, name] { lines.push_back(name + " loaded"); });
        ad.onAdFailedToLoad.add([this, name](const AdError& e) { lines.push_back(name + " failed " + e.toString()); });
        ad.onAdOpened.add([this, name] { lines.push_back(name + " opened"); });
        ad.onAdClosed.add([this, name] { lines.push_back(name + " closed"); });
    }
    // A rewarded ad is followed through different events: it has an opening and a failure to show,
    // and no load failure is hooked here. The failure line carries the bare message, so its
    // expected text has no "Code:" part.
    void watch(RewardedAd& ad, const std::string& name) {
        ad.onAdLoaded.add([this, name] { lines.push_back(name + " loaded"); });
        ad.onAdOpening.add([this, name] { lines.push_back(name + " opening"); });
        ad.onAdFailedToShow.add([this, name](const AdError& e) { lines.push_back(name + " failedToShow " + e.message); });
        ad.onUserEarnedReward.add([this, name](const AdReward& r) {
            // The cast drops the fraction, as std::to_string would write a floating amount of 7 as
            // "7.000000" and not as the expected "7".
            lines.push_back(name + " reward " + r.type + " " + std::to_string(static_cast<int>(r.amount)));
        });
        ad.onAdClosed.add([this, name] { lines.push_back(name + " closed"); });
    }
};

using Lines = std::vector<std::string>;

class SimulatedAdsSdkTest : public ::testing::Test {
protected:
    std::shared_ptr<BannerAd> topBanner(int unit) {
        auto ad = sdk.createBanner(unit, "top-" + std::to_string(unit), BannerSize::Smart, BannerPosition::top());
        probe.watch(*ad, "banner" + std::to_string(unit));
        return ad;
    }
    // The simulator takes a banner of this size for a native ad: its records say "create native 2"
    // and its slot has the kind Native. That is why the probe name starts with "native".
    std::shared_ptr<BannerAd> mediumRectangle(int unit) {
        auto ad = sdk.createBanner(unit, "mrec-" + std::to_string(unit), BannerSize::MediumRectangle,
                                   BannerPosition::at(0, 52));
        probe.watch(*ad, "native" + std::to_string(unit));
        return ad;
    }
    std::shared_ptr<InterstitialAd> interstitial(int unit) {
        auto ad = sdk.createInterstitial(unit, "inter-" + std::to_string(unit));
        probe.watch(*ad, "interstitial" + std::to_string(unit));
        return ad;
    }
    std::shared_ptr<RewardedAd> rewarded(const std::string& name = "rewarded") {
        auto ad = sdk.createRewardedAd("video");
        probe.watch(*ad, name);
        return ad;
    }
    // Relies on the default delay, where one pump answers the load, and on the unit being filled.
    // The "loaded" line is thrown away, along with anything else that pump raised, so call this
    // before queueing events the test wants to see.
    std::shared_ptr<InterstitialAd> loadedInterstitial(int unit) {
        auto ad = interstitial(unit);
        ad->load(AdRequest{});
        sdk.pump();
        probe.take();
        return ad;
    }
    std::shared_ptr<RewardedAd> loadedRewarded(const std::string& name = "rewarded") {
        auto ad = rewarded(name);
        ad->load(AdRequest{});
        sdk.pump();
        probe.take();
        return ad;
    }

    // GoogleTest builds a new fixture for each test, so fill, delay, reward and records start from
    // their defaults every time.
    SimulatedAdsSdk sdk;
    AdsProbe probe;
};

TEST_F(SimulatedAdsSdkTest, LoadAnswersOnTheNextPumpAndNeverInsideTheCall) {
    auto ad = interstitial(0);
    ad->load(AdRequest{});
    EXPECT_TRUE(probe.lines.empty());
    EXPECT_FALSE(ad->isLoaded());

    sdk.pump();
    EXPECT_EQ(probe.take(), Lines{"interstitial0 loaded"});
    EXPECT_TRUE(ad->isLoaded());
    sdk.pump();
    EXPECT_TRUE(probe.lines.empty()) << "a load answers once";
}

TEST_F(SimulatedAdsSdkTest, OnlyTheUnitSwitchedOffFailsToLoad) {
    for (AdKind kind : {AdKind::Banner, AdKind::Native, AdKind::Interstitial}) {
        for (int off = 0; off < SimulatedAdsSdk::kUnitCount; ++off) {
            // The extra parentheses keep the comma inside the braces from splitting the macro's
            // argument. The longer Lines lists below need them for the same reason.
            SCOPED_TRACE((AdSlot{kind, off}.toString()));
            // A new SDK for each pair of kind and unit; with the fixture's one, units switched off
            // in earlier rounds would stay off.
            SimulatedAdsSdk fresh;
            ASSERT_TRUE(fresh.setFill(kind, off, false));
            std::vector<std::string> failed;
            // Holds the ads until the pump, since each local pointer ends with its loop step. A
            // shared_ptr<void> can own either ad type and still destroys it correctly.
            std::vector<std::shared_ptr<void>> keep;
            for (int unit = 0; unit < SimulatedAdsSdk::kUnitCount; ++unit) {
                // The unit is captured by value because the handler runs in the pump, after the
                // loop variable is gone.
                auto onFailed = [&failed, unit](const AdError& e) {
                    failed.push_back(std::to_string(unit) + " " + e.toString());
                };
                if (kind == AdKind::Interstitial) {
                    auto ad = fresh.createInterstitial(unit, "id");
                    ad->onAdFailedToLoad.add(onFailed);
                    ad->load(AdRequest{});
                    keep.push_back(ad);
                } else {
                    auto size = kind == AdKind::Banner ? BannerSize::Smart : BannerSize::MediumRectangle;
                    auto ad = fresh.createBanner(unit, "id", size, BannerPosition::top());
                    ad->onAdFailedToLoad.add(onFailed);
                    ad->load(AdRequest{});
                    ad->show();
                    keep.push_back(ad);
                }
            }
            fresh.pump();
            // With unit 1 off, the list must be exactly "1 Code: 3, Message: No fill.", so a
            // failure of another unit or a second answer breaks the match too.
            EXPECT_EQ(failed, Lines{std::to_string(off) + " Code: 3, Message: No fill."});
            if (kind != AdKind::Interstitial) {
                // Three units were loaded and shown and one did not fill, which leaves two. The
                // number has to follow kUnitCount if that changes.
                EXPECT_EQ(fresh.bannersOnScreen().size(), 2u);
            }
        }
    }
}

TEST_F(SimulatedAdsSdkTest, RewardedAdThatDoesNotFillStaysUnloadedWithoutAnEvent) {
    // Rewarded ads are created without a unit number; the simulator keeps them under unit 0, the
    // number seen in records such as "load rewarded 0".
    sdk.setFill(AdKind::Rewarded, 0, false);
    auto ad = rewarded();
    ad->load(AdRequest{});
    sdk.pump();
    EXPECT_TRUE(probe.lines.empty());
    EXPECT_FALSE(ad->isLoaded());
}

TEST_F(SimulatedAdsSdkTest, FillIsDecidedWhenTheLoadIsRequested) {
    auto ad = interstitial(1);
    ad->load(AdRequest{});
    sdk.setFill(AdKind::Interstitial, 1, false);
    sdk.pump();
    EXPECT_EQ(probe.take(), Lines{"interstitial1 loaded"});

    // Unit 1 is still switched off when this load is requested, so switching it on before the pump
    // comes too late. The failed load also leaves the ad unloaded, although the load before it had
    // succeeded.
    ad->load(AdRequest{});
    sdk.setFill(AdKind::Interstitial, 1, true);
    sdk.pump();
    EXPECT_EQ(probe.take(), Lines{"interstitial1 failed Code: 3, Message: No fill."});
    EXPECT_FALSE(ad->isLoaded());
}

TEST_F(SimulatedAdsSdkTest, UnitsOutOfRangeAreRefused) {
    EXPECT_FALSE(sdk.setFill(AdKind::Banner, 3, false));
    EXPECT_FALSE(sdk.setFill(AdKind::Banner, -1, false));
    // Shows that a refused unit is not clamped into range: had -1 been taken as 0, unit 0 would
    // now be off.
    EXPECT_TRUE(sdk.fills(AdKind::Banner, 0));
}

TEST_F(SimulatedAdsSdkTest, DelayHoldsTheAnswerForThatManyPumps) {
    sdk.setDelay(3);
    auto ad = interstitial(0);
    ad->load(AdRequest{});
    sdk.pump();
    sdk.pump();
    EXPECT_TRUE(probe.lines.empty());
    sdk.pump();
    EXPECT_EQ(probe.take(), Lines{"interstitial0 loaded"});

    sdk.setDelay(0);  // still never inside the call
    // A delay of 0 acts like a delay of 1, so the answer still waits for the next pump.
    ad->load(AdRequest{});
    EXPECT_TRUE(probe.lines.empty());
    sdk.pump();
    EXPECT_EQ(probe.take(), Lines{"interstitial0 loaded"});
}

TEST_F(SimulatedAdsSdkTest, OnlyTheLatestLoadOfAnAdIsAnswered) {
    sdk.setDelay(2);
    auto ad = interstitial(0);
    ad->load(AdRequest{});
    sdk.pump();
    sdk.setDelay(1);
    sdk.setFill(AdKind::Interstitial, 0, false);
    // Both loads are now due on the same pump: the first was asked with a delay of 2 and one pump
    // has passed, the second has a delay of 1. Only the second may answer, and its "No fill" tells
    // the two apart. The extra pump would bring out a late answer of the first.
    ad->load(AdRequest{});
    sdk.pump();
    sdk.pump();
    EXPECT_EQ(probe.take(), Lines{"interstitial0 failed Code: 3, Message: No fill."});
}

TEST_F(SimulatedAdsSdkTest, RecordsEveryCallInOrderSinceTheLastTake) {
    auto banner = topBanner(0);
    banner->load(AdRequest{});
    banner->hide();
    auto native = mediumRectangle(2);
    native->load(AdRequest{});
    native->show();
    auto inter = interstitial(1);
    inter->load(AdRequest{});
    // Calls to the second network go into the same list, in order with the others, but under the
    // prefix "second" and without a unit number.
    sdk.secondNetwork().showInterstitial();
    auto video = rewarded();
    video->load(AdRequest{});
    sdk.secondNetwork().loadRewarded();
    banner->destroy();

    // Nothing has been pumped yet, so a record is made by the call itself and not by its answer.
    EXPECT_EQ(sdk.takeRecords(), (Lines{"create banner 0", "load banner 0", "hide banner 0", "create native 2",
                                        "load native 2", "show native 2", "create interstitial 1",
                                        "load interstitial 1", "second show interstitial", "create rewarded 0",
                                        "load rewarded 0", "second load rewarded", "destroy banner 0"}));
    EXPECT_TRUE(sdk.takeRecords().empty());

    // This pump answers the pending loads without adding a record; only the show() after it
    // appears.
    sdk.pump();
    inter->show();
    EXPECT_EQ(sdk.takeRecords(), Lines{"show interstitial 1"});
}

TEST_F(SimulatedAdsSdkTest, BannerIsOnScreenOnlyWhileShownAndLoaded) {
    auto banner = topBanner(0);
    auto native = mediumRectangle(1);
    banner->load(AdRequest{});
    native->load(AdRequest{});
    banner->show();
    native->show();
    EXPECT_TRUE(sdk.bannersOnScreen().empty()) << "nothing to show before the ad arrives";

    sdk.pump();
    auto shown = sdk.bannersOnScreen();
    ASSERT_EQ(shown.size(), 2u);
    // The banner was both created and shown before the native ad, so the order checked here fits
    // either rule and does not tell which one the SDK follows.
    EXPECT_EQ(shown[0].slot, (AdSlot{AdKind::Banner, 0}));
    EXPECT_EQ(shown[1].slot, (AdSlot{AdKind::Native, 1}));
    EXPECT_EQ(shown[1].position, BannerPosition::at(0, 52));

    banner->hide();
    native->destroy();
    EXPECT_TRUE(sdk.bannersOnScreen().empty());
    native->show();
    EXPECT_TRUE(sdk.bannersOnScreen().empty()) << "a destroyed banner never comes back";
}

TEST_F(SimulatedAdsSdkTest, DestroyedAdRaisesNothingMore) {
    auto banner = topBanner(0);
    banner->load(AdRequest{});
    // Destroying the ad between the request and the pump must cancel the answer that is already
    // queued.
    banner->destroy();
    sdk.pump();
    EXPECT_TRUE(probe.lines.empty());
}

TEST_F(SimulatedAdsSdkTest, TappedBannerOpensThenCloses) {
    auto banner = topBanner(0);
    // A tap counts only on a banner that is on screen; this one has not been loaded or shown.
    EXPECT_FALSE(sdk.tapBanner({AdKind::Banner, 0}));
    banner->load(AdRequest{});
    banner->show();
    sdk.pump();
    probe.take();

    // One tap is spread over two pumps, with "opened" on the first and "closed" on the second, so
    // a game can be tested in the state between them.
    EXPECT_TRUE(sdk.tapBanner({AdKind::Banner, 0}));
    EXPECT_TRUE(probe.lines.empty());
    sdk.pump();
    EXPECT_EQ(probe.take(), Lines{"banner0 opened"});
    sdk.pump();
    EXPECT_EQ(probe.take(), Lines{"banner0 closed"});
}

TEST_F(SimulatedAdsSdkTest, InterstitialStaysOnScreenUntilClosed) {
    auto ad = loadedInterstitial(2);
    ad->show();
    // The ad takes the screen inside show(), one pump before "opened" is heard. Closing mirrors
    // this: the screen is free at once and "closed" follows on the next pump.
    EXPECT_EQ(sdk.fullScreenAd(), (AdSlot{AdKind::Interstitial, 2}));
    EXPECT_FALSE(ad->isLoaded()) << "a full-screen ad is good for one showing";
    EXPECT_TRUE(probe.lines.empty());

    // Several pumps show that "opened" is raised once and that time alone does not close the ad.
    for (int i = 0; i < 5; ++i) sdk.pump();
    EXPECT_EQ(probe.take(), Lines{"interstitial2 opened"});
    EXPECT_EQ(sdk.fullScreenAd(), (AdSlot{AdKind::Interstitial, 2}));

    EXPECT_TRUE(sdk.close());
    EXPECT_FALSE(sdk.fullScreenAd());
    EXPECT_TRUE(probe.lines.empty());
    sdk.pump();
    EXPECT_EQ(probe.take(), Lines{"interstitial2 closed"});
    EXPECT_FALSE(sdk.close()) << "nothing left on screen";
    EXPECT_FALSE(sdk.earn());
}

TEST_F(SimulatedAdsSdkTest, ShowingAnInterstitialThatHasNotLoadedDoesNothing) {
    auto ad = interstitial(0);
    ad->show();
    sdk.pump();
    EXPECT_FALSE(sdk.fullScreenAd());
    EXPECT_TRUE(probe.lines.empty());
    // The call is recorded although it had no effect. An unloaded interstitial stays silent here,
    // while a rewarded ad reports a failure to show.
    EXPECT_EQ(sdk.takeRecords(), (Lines{"create interstitial 0", "show interstitial 0"}));
}

TEST_F(SimulatedAdsSdkTest, EarnPaysTheConfiguredRewardThenCloses) {
    sdk.setReward({"gems", 7});
    auto ad = loadedRewarded();
    ad->show();
    sdk.pump();
    EXPECT_EQ(probe.take(), Lines{"rewarded opening"});

    EXPECT_TRUE(sdk.earn());
    EXPECT_FALSE(sdk.fullScreenAd());
    EXPECT_TRUE(probe.lines.empty());
    sdk.pump();
    // The reward and the closing arrive in the same pump, and the reward has to come first.
    EXPECT_EQ(probe.take(), (Lines{"rewarded reward gems 7", "rewarded closed"}));
}

TEST_F(SimulatedAdsSdkTest, ClosedRewardedAdPaysNothing) {
    auto ad = loadedRewarded();
    ad->show();
    sdk.pump();
    probe.take();
    sdk.close();
    sdk.pump();
    EXPECT_EQ(probe.take(), Lines{"rewarded closed"});
}

TEST_F(SimulatedAdsSdkTest, ShownRewardedAdStillPaysAfterTheGameDropsIt) {
    // The game replaces its rewarded ad from the opening handler; the one on
    // screen must still pay through the handlers registered on it.
    std::shared_ptr<RewardedAd> current = loadedRewarded("first");
    // The handler captures `current` by reference, so its assignment releases the test's only
    // pointer to the ad whose event is being raised. The simulator has to keep that ad alive until
    // it has closed.
    current->onAdOpening.add([this, &current] {
        current = rewarded("second");
        current->load(AdRequest{});
    });
    current->show();
    sdk.pump();
    sdk.earn();
    sdk.pump();
    // The second ad's load was queued in the opening handler, before earn(), so its answer comes
    // ahead of the first ad's reward in the same pump. "coins 10" is the reward in force when a
    // test sets none.
    EXPECT_EQ(probe.take(), (Lines{"first opening", "second loaded", "first reward coins 10", "first closed"}));
}

TEST_F(SimulatedAdsSdkTest, RewardedAdFailsToShowWhenNotReadyOrScreenIsTaken) {
    auto notLoaded = rewarded("early");
    notLoaded->show();
    EXPECT_TRUE(probe.lines.empty());
    sdk.pump();
    EXPECT_EQ(probe.take(), Lines{"early failedToShow The ad is not ready to be shown."});

    auto inter = loadedInterstitial(0);
    auto video = loadedRewarded("late");
    // No pump separates the two show() calls. The video is refused because the interstitial
    // already took the screen inside its own call, and the refusal is queued behind "interstitial0
    // opened".
    inter->show();
    video->show();
    sdk.pump();
    EXPECT_EQ(probe.take(),
              (Lines{"interstitial0 opened", "late failedToShow Another full-screen ad is already showing."}));
    EXPECT_EQ(sdk.fullScreenAd(), (AdSlot{AdKind::Interstitial, 0}));
}

TEST_F(SimulatedAdsSdkTest, ClosedHandlerMayDestroyAndReplaceItsAd) {
    std::shared_ptr<InterstitialAd> slot = loadedInterstitial(0);
    slot->onAdClosed.add([this, &slot] {
        slot->destroy();
        // The new ad is watched under the same name as the old one, so the "interstitial0 loaded"
        // expected at the end comes from the replacement.
        slot = interstitial(0);
        slot->load(AdRequest{});
    });
    slot->show();
    sdk.pump();
    sdk.close();
    sdk.pump();
    EXPECT_EQ(probe.take(), (Lines{"interstitial0 opened", "interstitial0 closed"}))
        << "the new ad's load must not answer in the pump that created it";
    sdk.pump();
    EXPECT_EQ(probe.take(), Lines{"interstitial0 loaded"});
    EXPECT_TRUE(slot->isLoaded());
}

TEST_F(SimulatedAdsSdkTest, InitializeReportsTheAdaptersOnTheNextPump) {
    sdk.setAdapters({{"alpha", {AdapterStatus::State::Ready, ""}}, {"beta", {AdapterStatus::State::NotReady, ""}}});
    std::vector<std::string> seen;
    sdk.initialize([&seen](const InitializationStatus& status) {
        for (const auto& [name, adapter] : status)
            seen.push_back(name + (adapter.state == AdapterStatus::State::Ready ? " ready" : " not ready"));
    });
    EXPECT_FALSE(sdk.isInitialized());
    EXPECT_TRUE(seen.empty());
    sdk.pump();
    EXPECT_TRUE(sdk.isInitialized());
    EXPECT_EQ(seen, (Lines{"alpha ready", "beta not ready"}));
    EXPECT_TRUE(sdk.takeRecords().empty()) << "starting the SDK is not an ad call";
}

TEST(SimulatedAdsSdkLifetime, AdsHeldPastTheSdkGoQuiet) {
    // Declared outside the block so that both ads outlive the SDK they came from. The video's
    // opening is still waiting for a pump when the SDK is destroyed.
    std::shared_ptr<BannerAd> banner;
    std::shared_ptr<RewardedAd> video;
    {
        SimulatedAdsSdk sdk;
        banner = sdk.createBanner(0, "id", BannerSize::Smart, BannerPosition::top());
        video = sdk.createRewardedAd("id");
        video->load(AdRequest{});
        sdk.pump();
        video->show();
    }
    // These calls have no SDK behind them any more and must simply return; a crash would fail the
    // test.
    banner->load(AdRequest{});
    banner->show();
    banner->destroy();
    video->show();
    EXPECT_FALSE(video->isLoaded());
}

TEST(AdKindNames, DriverNamesRoundTrip) {
    for (AdKind kind : {AdKind::Banner, AdKind::Native, AdKind::Interstitial, AdKind::Rewarded})
        EXPECT_EQ(adKindFromName(adKindName(kind)), kind);
    // A name the parser does not know gives an empty result and no default kind; a capital letter
    // is enough to make it unknown.
    EXPECT_FALSE(adKindFromName("Banner"));
    EXPECT_FALSE(adKindFromName(""));
}

}  // namespace
}  // namespace bc
