#pragma once
#include "platform/services/AdError.h"
#include "platform/services/AdEvent.h"
#include "platform/services/AdRequest.h"

namespace bc {

// A full-screen ad made by AdsSdk::createInterstitial(). It can be shown
// once per successful load: after show() isLoaded() is false again.
class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;

    virtual void load(const AdRequest& request) = 0;
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;
    virtual void destroy() = 0;

    AdEvent<> onAdLoaded;
    AdEvent<const AdError&> onAdFailedToLoad;
    AdEvent<> onAdOpened;  // it covers the screen
    AdEvent<> onAdClosed;  // the player closed it
};

}  // namespace bc
