#pragma once
#include "platform/services/AdError.h"
#include "platform/services/AdEvent.h"
#include "platform/services/AdRequest.h"

namespace bc {

enum class BannerSize {
    Smart,            // full screen width, height chosen by the SDK
    MediumRectangle,  // 300 x 250
};

// Where a banner sits: anchored at the top edge, or at a custom point of
// the SDK's device-independent units from the top left corner.
struct BannerPosition {
    bool custom = false;
    int x = 0;
    int y = 0;

    static BannerPosition top() { return {}; }
    static BannerPosition at(int x, int y) { return {true, x, y}; }
    bool operator==(const BannerPosition&) const = default;
};

// A banner view made by AdsSdk::createBanner(). It appears only while it is
// shown and has loaded; show() before the load answers makes it appear when
// the ad arrives. After destroy() the view is gone for good: later calls do
// nothing and no event of it is raised any more.
class BannerAd {
public:
    virtual ~BannerAd() = default;

    virtual void load(const AdRequest& request) = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void destroy() = 0;

    AdEvent<> onAdLoaded;
    AdEvent<const AdError&> onAdFailedToLoad;
    AdEvent<> onAdOpened;  // the player tapped it and its page opened
    AdEvent<> onAdClosed;  // that page closed, back in the game
};

}  // namespace bc
