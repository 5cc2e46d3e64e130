#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/services/AdapterStatus.h"
#include "platform/services/BannerAd.h"
#include "platform/FramePump.h"
#include "platform/services/InterstitialAd.h"
#include "platform/services/RewardedAd.h"

namespace bc {

// The mobile advertising SDK. Ad objects are made here and shared with the
// game; the SDK holds on to an ad while it owes events for it or shows it.
//
// Every event and callback is raised from pump() on the main thread, never
// from inside the call that caused it. As a FramePump it is pumped by the
// engine once per frame, between frames, once set with
// Engine::setService<AdsSdk>(); the game never calls pump().
//
// `unit` is the game's number for an ad unit of one kind (0 to 2),
// `adUnitId` the identifier set with the scene.
class AdsSdk : public FramePump {
public:
    using InitializationCallback = std::function<void(const InitializationStatus& status)>;

    virtual ~AdsSdk() = default;

    // Starts the SDK; onComplete gets every mediation adapter's status.
    // Ads may be created and loaded before it completes.
    virtual void initialize(InitializationCallback onComplete) = 0;

    // A Smart banner is a top banner, a MediumRectangle the "native" banner.
    virtual std::shared_ptr<BannerAd> createBanner(int unit, const std::string& adUnitId, BannerSize size,
                                                   BannerPosition position) = 0;
    virtual std::shared_ptr<InterstitialAd> createInterstitial(int unit, const std::string& adUnitId) = 0;
    virtual std::shared_ptr<RewardedAd> createRewardedAd(const std::string& adUnitId) = 0;
};

}  // namespace bc
