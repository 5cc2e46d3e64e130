#pragma once
#include "platform/services/AdError.h"
#include "platform/services/AdEvent.h"
#include "platform/services/AdRequest.h"
#include "platform/services/AdReward.h"

namespace bc {

// A rewarded video made by AdsSdk::createRewardedAd(). It can be shown once
// per successful load. A shown ad keeps raising its events (reward, closed)
// even if the game has dropped its last reference to it.
class RewardedAd {
public:
    virtual ~RewardedAd() = default;

    virtual void load(const AdRequest& request) = 0;
    virtual bool isLoaded() const = 0;
    // Showing an ad that has not loaded (or was already shown) raises
    // onAdFailedToShow instead.
    virtual void show() = 0;
    virtual void destroy() = 0;

    AdEvent<> onAdLoaded;
    AdEvent<> onAdOpening;                    // it is about to cover the screen
    AdEvent<const AdError&> onAdFailedToShow;
    AdEvent<const AdReward&> onUserEarnedReward;  // before onAdClosed
    AdEvent<> onAdClosed;
};

}  // namespace bc
