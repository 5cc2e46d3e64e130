#pragma once
// The one object through which the game shows ads: three top banners, three
// medium-rectangle ("native") banners, three interstitials tried in order
// and one rewarded video, all through the ads SDK set on the engine
// (bc::AdsSdk), with the second ad network (bc::SecondAdNetwork) as the
// fallback when nothing is ready.
//
// A singleton that survives scene loads: the first copy becomes Instance,
// a later copy (the same scene object in a scene loaded later) destroys its
// own object in awake and leaves Instance and its ads alone.
//
// The SDK raises its events on the main thread between frames; the handlers
// below run right then and act at once (write the store, set a label, load a
// scene). Without an ads SDK on the engine every request only logs its line
// and no ad exists, so shows fall through to the second network.
#include <memory>
#include <string>

#include "platform/services/AdError.h"
#include "platform/services/AdRequest.h"
#include "platform/services/AdReward.h"
#include "platform/services/AdapterStatus.h"
#include "platform/services/BannerAd.h"
#include "platform/Component.h"
#include "platform/services/InterstitialAd.h"
#include "platform/services/RewardedAd.h"

namespace bc {
class AdsSdk;
class SecondAdNetwork;
class Text;
}  // namespace bc

class MediationManager : public bc::Behaviour {
public:
    MediationManager();
    ~MediationManager() override;

    BC_COMPONENT(MediationManager, bc::Behaviour)
    unsigned hooks() const override { return 0; }
    void inspect(bc::FieldList& in) override;
    const bc::OperationTable& operations() const override;

    // --- Configuration, set with the scene (test values by default) ---
    std::string app_Id = "bc-test-app";
    std::string banner_Id_0 = "bc-test/banner/0";
    std::string banner_Id_1 = "bc-test/banner/1";
    std::string banner_Id_2 = "bc-test/banner/2";
    std::string nativeBanner_Id_0 = "bc-test/native/0";
    std::string nativeBanner_Id_1 = "bc-test/native/1";
    std::string nativeBanner_Id_2 = "bc-test/native/2";
    std::string interstitial_Id_0 = "bc-test/interstitial/0";
    std::string interstitial_Id_1 = "bc-test/interstitial/1";
    std::string interstitial_Id_2 = "bc-test/interstitial/2";
    std::string rewardedVideo_Id = "bc-test/rewarded/0";

    static MediationManager* Instance;
    // The coin label of the current screen, which a rewarded video's coins
    // are written into (the front-end's Gameplay.CoinText is this one).
    static bc::Text* coinLabel;

    // --- The ads, created and owned by the manager ---
    std::shared_ptr<bc::BannerAd> bannerView0, bannerView1, bannerView2;
    std::shared_ptr<bc::BannerAd> nativebannerView0, nativebannerView1, nativebannerView2;
    std::shared_ptr<bc::InterstitialAd> interstitial0, interstitial1, interstitial2;
    std::shared_ptr<bc::RewardedAd> rewardedAd;

    // The store package of the game; copied into Idspack::PACKAGE_NAME when
    // this copy becomes the singleton.
    std::string storePackageName = "com.vantorly.brindlecove";

    // --- Operations ---
    void Initialization();
    void ShowTopBanner();
    void HideTopBanner();
    void ShowNativeBanner();
    void HideNativeBanner();
    void ShowAdmobInterstial();
    void ShowAdmobRewardedVideo();
    void RequestBanner();
    void RequestBanner1();
    void RequestBanner2();
    void RequestNativeBanner();
    void RequestNativeBanner1();
    void RequestNativeBanner2();
    void RequestInterstitial();
    void RequestInterstitial1();
    void RequestInterstitial2();
    void RequestAdmobRewarded();
    bc::AdRequest CreateAdRequest() const;

    // --- SDK event handlers: the sender and the event's arguments ---
    void HandleAdLoaded(bc::BannerAd& sender);
    void HandleAdFailedToLoad(bc::BannerAd& sender, const bc::AdError& args);
    void HandleAdOpened(bc::BannerAd& sender);
    void HandleAdClosed(bc::BannerAd& sender);
    void HandleOnAdLoaded(bc::InterstitialAd& sender);
    void HandleOnAdFailedToLoad(bc::InterstitialAd& sender, const bc::AdError& args);
    void HandleOnAdOpened(bc::InterstitialAd& sender);
    void HandleOnAdClosed(bc::InterstitialAd& sender);
    void HandleRewardedAdLoaded(bc::RewardedAd& sender);
    void HandleRewardedAdOpening(bc::RewardedAd& sender);
    void HandleRewardedAdFailedToShow(bc::RewardedAd& sender, const bc::AdError& args);
    void HandleUserEarnedReward(bc::RewardedAd& sender, const bc::AdReward& args);
    void HandleRewardedAdClosed(bc::RewardedAd& sender);

protected:
    void awake() override;
    void onDestroy() override;

private:
    bc::AdsSdk* adsSdk() const;
    bc::SecondAdNetwork* secondNetwork() const;
    void info(const std::string& line) const;
    void logAdapters(const bc::InitializationStatus& status) const;
    void requestTopBanner(int unit, std::shared_ptr<bc::BannerAd>& view, const std::string& adUnitId);
    void requestMediumRectangle(int unit, std::shared_ptr<bc::BannerAd>& view, const std::string& adUnitId);
    void requestInterstitial(int unit, std::shared_ptr<bc::InterstitialAd>& ad, const std::string& adUnitId,
                             const std::string& line);
    void grantCoins();
    void grantLevelSkip();

    // Handlers hold this only weakly: once the manager is gone, an SDK event
    // for one of its ads (the SDK may still hold them) does nothing.
    template <class Fn>
    auto whileAlive(Fn fn) const;

    std::shared_ptr<bool> alive_;
};
