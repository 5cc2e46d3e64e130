#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/AdKind.h"
#include "platform/services/AdsSdk.h"
#include "platform/services/ServiceEventQueue.h"
#include "platform/services/SimulatedSecondAdNetwork.h"

namespace bc {

// An ads SDK without a network, for headless runs and tests; the caller
// decides which ad units fill and when they answer, and plays the player
// who closes a full-screen ad or watches it to the end.
//
// - A load answers `delay` pumps after the request (default 1: the pump
//   after the request's frame), loaded if its unit fills, else failed to
//   load with "No fill.". Whether it fills is decided when it is requested.
// - A shown interstitial or rewarded ad is on screen at once and stays there
//   until earn() or close(); it is opened on the next pump. Only one
//   full-screen ad is on screen at a time.
// - Every call the game makes on an ad is recorded as "VERB KIND N" (see
//   takeRecords()), whether or not it has an effect.
// - Ads the game still holds when this SDK is destroyed go quiet: their
//   calls do nothing.
class SimulatedAdsSdk final : public AdsSdk {
public:
    static constexpr int kUnitCount = 3;

    struct ShownBanner {
        AdSlot slot;
        BannerPosition position;
    };

    SimulatedAdsSdk();
    ~SimulatedAdsSdk() override;
    SimulatedAdsSdk(const SimulatedAdsSdk&) = delete;
    SimulatedAdsSdk& operator=(const SimulatedAdsSdk&) = delete;

    void initialize(InitializationCallback onComplete) override;
    std::shared_ptr<BannerAd> createBanner(int unit, const std::string& adUnitId, BannerSize size,
                                           BannerPosition position) override;
    std::shared_ptr<InterstitialAd> createInterstitial(int unit, const std::string& adUnitId) override;
    std::shared_ptr<RewardedAd> createRewardedAd(const std::string& adUnitId) override;
    void pump() override;

    // Whether unit (0 to 2) of kind fills the loads requested from now on
    // (default: every unit fills). False, and nothing changes, for a unit
    // out of range.
    bool setFill(AdKind kind, int unit, bool fills);
    bool fills(AdKind kind, int unit) const;
    // Loads requested from now on answer this many pumps later (at least 1).
    void setDelay(int pumps);
    // What rewarded ads report to pay (default 10 "coins").
    void setReward(AdReward reward) { reward_ = std::move(reward); }
    // What initialize() reports (default: one ready adapter).
    void setAdapters(InitializationStatus adapters) { adapters_ = std::move(adapters); }

    // The player watches the full-screen ad to the end: a rewarded ad pays
    // its reward, then it closes (both on the next pump). An interstitial
    // just closes. False when no full-screen ad is on screen.
    bool earn();
    // The player closes the full-screen ad without a reward.
    bool close();
    // The player taps a banner on screen: it is opened on the next pump and
    // closed on the one after. False when that banner is not on screen.
    bool tapBanner(AdSlot slot);

    // The calls since the last call of takeRecords(), oldest first: "create
    // banner 0", "load interstitial 2", "show rewarded 0", "hide native 1",
    // "destroy banner 0", "second show interstitial", "second load rewarded".
    std::vector<std::string> takeRecords();
    // Banners the player sees (shown and loaded), oldest first.
    std::vector<ShownBanner> bannersOnScreen() const;
    // The interstitial or rewarded ad covering the screen, if any.
    std::optional<AdSlot> fullScreenAd() const;
    bool isInitialized() const { return initialized_; }

    // The fallback network, writing into the same record.
    SecondAdNetwork& secondNetwork() { return second_; }

private:
    class Ad;
    class Banner;
    class Interstitial;
    class Rewarded;

    void track(const std::shared_ptr<Ad>& ad);
    void record(const char* verb, AdSlot slot);
    void requestLoad(const std::shared_ptr<Ad>& ad);
    bool putOnScreen(const std::shared_ptr<Ad>& ad);
    bool takeOffScreen(bool paid);

    ServiceEventQueue events_;
    RecentLines records_;  // the driver's `ads` record: freed when taken, bounded
    SimulatedSecondAdNetwork second_{records_};
    std::array<std::array<bool, kUnitCount>, 4> fills_{};
    int delay_ = 1;
    AdReward reward_{"coins", 10};
    InitializationStatus adapters_;
    bool initialized_ = false;
    std::vector<std::weak_ptr<Ad>> ads_;
    std::shared_ptr<Ad> fullScreen_;
};

}  // namespace bc
