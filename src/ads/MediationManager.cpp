/*
 * Keeps ten ad slots supplied and turns game calls and SDK events into loads, shows, log lines and
 * rewards. Initialization() starts the SDK and fills the slots; each request empties its slot,
 * creates a new ad there and starts its load. The show functions use what the slots hold and
 * request again when they find nothing to show. Interstitial and rewarded handlers refill their
 * slots after use, so the cycle continues without the caller. Callbacks given to the SDK go
 * through whileAlive(), which ties them to the shared token alive_.
 */
#include "ads/MediationManager.h"

#include "ads/Idspack.h"
#include "ads/MediationAdCalls.h"
#include "platform/services/AdsSdk.h"
#include "platform/Engine.h"
#include "platform/services/SecondAdNetwork.h"
#include "platform/ui/Text.h"
#include "settings/SettingsKeys.h"
#include "settings/GameSettings.h"
#include "settings/StoryChapters.h"

MediationManager* MediationManager::Instance = nullptr;
// Not owned: grantCoins() writes through it whenever it is non-null, so whoever sets it must clear
// it before the label is destroyed.
bc::Text* MediationManager::coinLabel = nullptr;

namespace {
// Where the medium-rectangle banner sits, in the SDK's device-independent
// units from the top left corner: just under the top banner.
constexpr int kMediumRectangleX = 0;
constexpr int kMediumRectangleY = 52;
constexpr int kRewardCoins = 50;
}  // namespace

// The token exists from construction on, because whileAlive() takes a weak reference to it for
// each callback it wraps.
MediationManager::MediationManager() : alive_(std::make_shared<bool>(true)) {}

MediationManager::~MediationManager() {
    // The comparison matters for a later copy: its destruction must not clear the pointer to the
    // surviving manager.
    if (Instance == this) Instance = nullptr;
}

template <class Fn>
auto MediationManager::whileAlive(Fn fn) const {
    // The lambda carries a raw this inside fn, so the token is tested before fn runs. The weak
    // reference does not prolong the token's life; a shared one would keep it from ever expiring
    // while the SDK held the callback.
    return [token = std::weak_ptr<bool>(alive_), fn](auto&&... args) {
        if (!token.expired()) fn(args...);
    };
}

void MediationManager::inspect(bc::FieldList& in) {
    in.field("app_Id", app_Id);
    in.field("banner_Id_0", banner_Id_0);
    in.field("banner_Id_1", banner_Id_1);
    in.field("banner_Id_2", banner_Id_2);
    in.field("nativeBanner_Id_0", nativeBanner_Id_0);
    in.field("nativeBanner_Id_1", nativeBanner_Id_1);
    in.field("nativeBanner_Id_2", nativeBanner_Id_2);
    in.field("interstitial_Id_0", interstitial_Id_0);
    in.field("interstitial_Id_1", interstitial_Id_1);
    in.field("interstitial_Id_2", interstitial_Id_2);
    in.field("rewardedVideo_Id", rewardedVideo_Id);
    in.field("storePackageName", storePackageName);
}

const bc::OperationTable& MediationManager::operations() const {
    // Built once, on the first call, and shared by all copies; the entries are member pointers, so
    // the table holds nothing that belongs to one instance.
    static const auto table = bc::makeOperations<MediationManager>({
        {"Initialization", &MediationManager::Initialization},
        {"ShowTopBanner", &MediationManager::ShowTopBanner},
        {"HideTopBanner", &MediationManager::HideTopBanner},
        {"ShowNativeBanner", &MediationManager::ShowNativeBanner},
        {"HideNativeBanner", &MediationManager::HideNativeBanner},
        {"ShowAdmobInterstial", &MediationManager::ShowAdmobInterstial},
        {"ShowAdmobRewardedVideo", &MediationManager::ShowAdmobRewardedVideo},
        {"RequestBanner", &MediationManager::RequestBanner},
        {"RequestBanner1", &MediationManager::RequestBanner1},
        {"RequestBanner2", &MediationManager::RequestBanner2},
        {"RequestNativeBanner", &MediationManager::RequestNativeBanner},
        {"RequestNativeBanner1", &MediationManager::RequestNativeBanner1},
        {"RequestNativeBanner2", &MediationManager::RequestNativeBanner2},
        {"RequestInterstitial", &MediationManager::RequestInterstitial},
        {"RequestInterstitial1", &MediationManager::RequestInterstitial1},
        {"RequestInterstitial2", &MediationManager::RequestInterstitial2},
        {"RequestAdmobRewarded", &MediationManager::RequestAdmobRewarded},
    });
    return table;
}

void MediationManager::awake() {
    gameObject().dontDestroyOnLoad();
    if (Instance) {
        // A later copy leaves before it touches Instance, the package name or the ad service, so
        // its own configuration has no effect.
        engine().destroy(&gameObject());
        return;
    }
    Instance = this;
    // An empty name leaves the current PACKAGE_NAME as it is.
    if (!storePackageName.empty()) Idspack::PACKAGE_NAME = storePackageName;
    // The game scene reaches the ads through this service only.
    if (!engine().service<AdCalls>()) engine().setService<AdCalls>(std::make_shared<MediationAdCalls>());
}

void MediationManager::onDestroy() {
    // Dropping the token here silences the callbacks from this moment, even if the object's memory
    // is released later.
    alive_.reset();
    if (Instance == this) Instance = nullptr;
}

bc::AdsSdk* MediationManager::adsSdk() const { return engine().service<bc::AdsSdk>(); }

bc::SecondAdNetwork* MediationManager::secondNetwork() const { return engine().service<bc::SecondAdNetwork>(); }

void MediationManager::info(const std::string& line) const { engine().log().info(line); }

// ---- start-up ----

void MediationManager::Initialization() {
    // The callback only logs the adapters' states. No request below depends on it, so a late or
    // absent answer holds nothing up.
    if (bc::AdsSdk* sdk = adsSdk())
        sdk->initialize(whileAlive([this](const bc::InitializationStatus& status) { logAdapters(status); }));
    else
        engine().log().warning("MediationManager: no ads SDK is set on the engine, so no ad will load.");
    // The requests do not wait for the SDK's start: it queues them.
    RequestBanner();
    RequestBanner1();
    RequestBanner2();
    RequestInterstitial();
    RequestInterstitial1();
    RequestInterstitial2();
    RequestAdmobRewarded();
    RequestNativeBanner();
    RequestNativeBanner1();
    RequestNativeBanner2();
}

void MediationManager::logAdapters(const bc::InitializationStatus& status) const {
    for (const auto& [name, adapter] : status) {
        // Only NotReady is singled out; an adapter in whatever other state is logged as
        // initialized.
        if (adapter.state == bc::AdapterStatus::State::NotReady)
            info("Adapter: " + name + " not ready.");
        else
            info("Adapter: " + name + " is initialized.");
    }
}

// Every load takes its request from here, so a setting meant for all ad kinds needs adding in this
// one place.
bc::AdRequest MediationManager::CreateAdRequest() const { return bc::AdRequest{}; }

// ---- requests ----

void MediationManager::RequestBanner() { requestTopBanner(0, bannerView0, banner_Id_0); }
void MediationManager::RequestBanner1() { requestTopBanner(1, bannerView1, banner_Id_1); }
void MediationManager::RequestBanner2() { requestTopBanner(2, bannerView2, banner_Id_2); }

// The slot comes in by reference, so one routine serves all three units and can replace the member
// itself.
void MediationManager::requestTopBanner(int unit, std::shared_ptr<bc::BannerAd>& view, const std::string& adUnitId) {
    info("banner " + std::to_string(unit) + "  Requested Successfully");
    // Releasing our pointer alone might not end the old banner, as the SDK may hold it too;
    // destroy() comes first for that reason.
    if (view) view->destroy();
    view.reset();
    bc::AdsSdk* sdk = adsSdk();
    // Without an SDK the slot stays empty, which the show and hide functions read as "no banner
    // here".
    if (!sdk) return;
    view = sdk->createBanner(unit, adUnitId, bc::BannerSize::Smart, bc::BannerPosition::top());
    // The handlers capture a plain pointer. A shared_ptr captured by a handler stored on the same
    // ad would form a cycle and keep the ad alive for good.
    bc::BannerAd* ad = view.get();
    // Handlers are attached before load(), so an event raised early in the load still finds them.
    ad->onAdLoaded.add(whileAlive([this, ad] { HandleAdLoaded(*ad); }));
    ad->onAdFailedToLoad.add(whileAlive([this, ad](const bc::AdError& e) { HandleAdFailedToLoad(*ad, e); }));
    ad->onAdOpened.add(whileAlive([this, ad] { HandleAdOpened(*ad); }));
    ad->onAdClosed.add(whileAlive([this, ad] { HandleAdClosed(*ad); }));
    // Banners load hidden and appear only through ShowTopBanner.
    ad->load(CreateAdRequest());
    ad->hide();
}

void MediationManager::RequestNativeBanner() { requestMediumRectangle(0, nativebannerView0, nativeBanner_Id_0); }
void MediationManager::RequestNativeBanner1() { requestMediumRectangle(1, nativebannerView1, nativeBanner_Id_1); }
void MediationManager::RequestNativeBanner2() { requestMediumRectangle(2, nativebannerView2, nativeBanner_Id_2); }

// Works like requestTopBanner() but attaches no handlers, so neither a finished nor a failed load
// of these banners reaches the log from here.
void MediationManager::requestMediumRectangle(int unit, std::shared_ptr<bc::BannerAd>& view,
                                              const std::string& adUnitId) {
    info("native banner " + std::to_string(unit) + "  Requested Successfully");
    if (view) view->destroy();
    view.reset();
    bc::AdsSdk* sdk = adsSdk();
    if (!sdk) return;
    view = sdk->createBanner(unit, adUnitId, bc::BannerSize::MediumRectangle,
                             bc::BannerPosition::at(kMediumRectangleX, kMediumRectangleY));
    view->load(CreateAdRequest());
    view->hide();
}

void MediationManager::RequestInterstitial() {
    requestInterstitial(0, interstitial0, interstitial_Id_0, "Interstitial: 0 Requested Successfully");
}
void MediationManager::RequestInterstitial1() {
    requestInterstitial(1, interstitial1, interstitial_Id_1, "Interstitial: 1 Requested Successfully");
}
void MediationManager::RequestInterstitial2() {
    // This line has never had the colon; log readers match it as it is.
    requestInterstitial(2, interstitial2, interstitial_Id_2, "Interstitial 2 Requested Successfully");
}

// The log line is passed in whole because the three units do not share one wording. Unlike a
// banner, the new ad needs no hide(): it stays off screen until show() is called on it.
void MediationManager::requestInterstitial(int unit, std::shared_ptr<bc::InterstitialAd>& slot,
                                           const std::string& adUnitId, const std::string& line) {
    info(line);
    if (slot) slot->destroy();
    slot.reset();
    bc::AdsSdk* sdk = adsSdk();
    if (!sdk) return;
    slot = sdk->createInterstitial(unit, adUnitId);
    bc::InterstitialAd* ad = slot.get();
    ad->onAdLoaded.add(whileAlive([this, ad] { HandleOnAdLoaded(*ad); }));
    ad->onAdFailedToLoad.add(whileAlive([this, ad](const bc::AdError& e) { HandleOnAdFailedToLoad(*ad, e); }));
    ad->onAdOpened.add(whileAlive([this, ad] { HandleOnAdOpened(*ad); }));
    ad->onAdClosed.add(whileAlive([this, ad] { HandleOnAdClosed(*ad); }));
    ad->load(CreateAdRequest());
}

void MediationManager::RequestAdmobRewarded() {
    info("RewardedAD Requested Successfully");
    bc::AdsSdk* sdk = adsSdk();
    if (!sdk) {
        // Emptying the slot sends ShowAdmobRewardedVideo() down its fallback path.
        rewardedAd.reset();
        return;
    }
    // The previous ad is dropped, not destroyed: one on screen still pays
    // through the handlers registered on it.
    rewardedAd = sdk->createRewardedAd(rewardedVideo_Id);
    bc::RewardedAd* ad = rewardedAd.get();
    ad->onAdLoaded.add(whileAlive([this, ad] { HandleRewardedAdLoaded(*ad); }));
    ad->onAdOpening.add(whileAlive([this, ad] { HandleRewardedAdOpening(*ad); }));
    ad->onAdFailedToShow.add(
        whileAlive([this, ad](const bc::AdError& e) { HandleRewardedAdFailedToShow(*ad, e); }));
    ad->onUserEarnedReward.add(whileAlive([this, ad](const bc::AdReward& r) { HandleUserEarnedReward(*ad, r); }));
    ad->onAdClosed.add(whileAlive([this, ad] { HandleRewardedAdClosed(*ad); }));
    ad->load(CreateAdRequest());
}

// ---- shows ----

void MediationManager::ShowTopBanner() {
    // A slot is filled as soon as its banner is created, loaded or not, so the first filled one is
    // taken: with slot 0 empty and 1 and 2 filled, banner 1 is shown. The requests below are
    // reached only when all three are empty; the banners they create start hidden, so it takes
    // another call to show one.
    for (auto* view : {&bannerView0, &bannerView1, &bannerView2}) {
        if (*view) {
            (*view)->show();
            return;
        }
    }
    RequestBanner();
    RequestBanner1();
    RequestBanner2();
}

void MediationManager::HideTopBanner() {
    // Searches in the same order as ShowTopBanner(), so with unchanged slots both act on the same
    // banner.
    for (auto* view : {&bannerView0, &bannerView1, &bannerView2}) {
        if (*view) {
            (*view)->hide();
            return;
        }
    }
}

void MediationManager::ShowNativeBanner() {
    for (auto* view : {&nativebannerView0, &nativebannerView1, &nativebannerView2}) {
        if (*view) {
            (*view)->show();
            return;
        }
    }
    RequestNativeBanner();
    RequestNativeBanner1();
    RequestNativeBanner2();
}

void MediationManager::HideNativeBanner() {
    // Goes through all three instead of stopping at the first, so no filled slot is left showing.
    for (auto* view : {&nativebannerView0, &nativebannerView1, &nativebannerView2})
        if (*view) (*view)->hide();
}

void MediationManager::ShowAdmobInterstial() {
    for (auto* ad : {&interstitial0, &interstitial1, &interstitial2}) {
        // Here a filled slot is not enough; the ad must have finished loading. If 0 is still
        // loading and 1 is ready, 1 is shown and the others are left untouched.
        if (*ad && (*ad)->isLoaded()) {
            (*ad)->show();
            return;
        }
    }
    if (bc::SecondAdNetwork* second = secondNetwork()) second->showInterstitial();
    // These replace all three slots, including an ad whose load is still running. They prepare a
    // later call and show nothing now.
    RequestInterstitial();
    RequestInterstitial1();
    RequestInterstitial2();
}

void MediationManager::ShowAdmobRewardedVideo() {
    // The slot is not refilled here after show(); the ad's opening, failure and closing handlers
    // do that.
    if (rewardedAd && rewardedAd->isLoaded()) {
        rewardedAd->show();
        return;
    }
    if (bc::SecondAdNetwork* second = secondNetwork()) second->loadRewarded();
    RequestAdmobRewarded();
}

// ---- handlers ----

void MediationManager::HandleAdLoaded(bc::BannerAd&) { info("HandleAdLoaded event received"); }

void MediationManager::HandleAdFailedToLoad(bc::BannerAd&, const bc::AdError& args) {
    info("HandleFailedToReceiveAd event received with message: " + args.toString());
}

void MediationManager::HandleAdOpened(bc::BannerAd&) { info("HandleAdOpened event received"); }

void MediationManager::HandleAdClosed(bc::BannerAd&) { info("HandleAdClosed event received"); }

// Writes the same text as the banner handler, so the log alone does not tell which kind of ad was
// loaded.
void MediationManager::HandleOnAdLoaded(bc::InterstitialAd&) { info("HandleAdLoaded event received"); }

void MediationManager::HandleOnAdFailedToLoad(bc::InterstitialAd&, const bc::AdError& args) {
    info("HandleFailedToReceiveAd event received with message: " + args.toString());
}

void MediationManager::HandleOnAdOpened(bc::InterstitialAd&) { info("HandleAdOpened event received"); }

void MediationManager::HandleOnAdClosed(bc::InterstitialAd&) {
    info("HandleAdClosed event received");
    // Each show is followed by three fresh loads.
    RequestInterstitial();
    RequestInterstitial1();
    RequestInterstitial2();
}

void MediationManager::HandleRewardedAdLoaded(bc::RewardedAd&) { info("HandleRewardedAdLoaded event received"); }

void MediationManager::HandleRewardedAdOpening(bc::RewardedAd&) {
    info("HandleRewardedAdOpening event received");
    // The next video starts loading while this one is on screen. From here on rewardedAd is the
    // new ad, so the playing one is reachable only through its own events.
    RequestAdmobRewarded();
}

void MediationManager::HandleRewardedAdFailedToShow(bc::RewardedAd&, const bc::AdError& args) {
    info("HandleRewardedAdFailedToShow event received with message: " + args.message);
    // Replaces the ad that could not be shown, so the next call does not try the same one again.
    RequestAdmobRewarded();
}

void MediationManager::HandleUserEarnedReward(bc::RewardedAd&, const bc::AdReward&) {
    // What the ad unit says it pays is ignored: a pending level skip wins,
    // else the reward is always the same coins.
    if (engine().settings().hasKey(keys::skiplvl))
        grantLevelSkip();
    else
        grantCoins();
}

void MediationManager::HandleRewardedAdClosed(bc::RewardedAd&) {
    info("HandleRewardedAdClosed event received");
    RequestAdmobRewarded();
}

void MediationManager::grantLevelSkip() {
    bc::SettingsStore& store = engine().settings();
    // The key is removed so that one pending skip is used once; the next reward pays coins unless
    // the key is set again.
    store.deleteKey(keys::skiplvl);
    chapters::skipOneLevel(store);
    // Loaded last, so the store already holds the skipped level when the scene is requested.
    engine().scenes().loadScene("CrazylevelScene");
}

void MediationManager::grantCoins() {
    bc::SettingsStore& store = engine().settings();
    // With 120 stored, the new total is 170 and an open label reads "170$".
    const int total = addSaturated(store.getInt(keys::TotalScore), kRewardCoins);
    // The total is stored whether or not a label is there to show it.
    store.setInt(keys::TotalScore, total);
    // The selection screen's label, when that screen is open.
    if (bc::Text* label = coinLabel) label->setText(std::to_string(total) + "$");
}
