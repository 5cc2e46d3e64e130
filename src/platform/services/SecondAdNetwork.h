#pragma once

namespace bc {

// The fallback ad network's manager: the game only asks it to show its own
// interstitial and to load a rewarded ad, and never hears back.
class SecondAdNetwork {
public:
    virtual ~SecondAdNetwork() = default;

    virtual void showInterstitial() = 0;
    virtual void loadRewarded() = 0;
};

}  // namespace bc
