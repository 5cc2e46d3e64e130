#pragma once
// The game scene's calls on the ad mediation singleton. The director does
// not know the mediation code: the ads code registers an AdCalls service on
// the engine (engine.setService<AdCalls>(...)), typically a forwarder to the
// mediation singleton. Without one, each call is skipped, so the game scene
// runs the same with no ads.
namespace bc {
class Engine;
}

class AdCalls {
public:
    virtual ~AdCalls() = default;
    virtual void ShowNativeBanner() = 0;     // the medium-rectangle banner
    virtual void HideNativeBanner() = 0;     // every medium-rectangle banner
    virtual void ShowAdmobInterstial() = 0;  // an interstitial (the mediation picks the unit)
    virtual void HideTopBanner() = 0;
};

// The registered ad calls, or nullptr when no ad mediation exists.
AdCalls* adCalls(const bc::Engine& engine);
