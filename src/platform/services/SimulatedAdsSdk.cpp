/*
 * Stands in for an ad network: load, show, hide and destroy calls on an ad are recorded, and any
 * answer is posted to events_, so the game's handlers run from pump() and not inside their own
 * call. The nested Ad holds the state the kinds share, while requestLoad(), putOnScreen() and
 * takeOffScreen() move ads through loading and showing and post the events that each kind raises
 * in its own way. Only the ad on screen is owned here; ads_ holds weak references, and a queued
 * event keeps its ad alive until it has run.
 */
#include "platform/services/SimulatedAdsSdk.h"

#include <algorithm>

namespace bc {

namespace {
const AdError kNoFill{3, "No fill."};
const AdError kNotReady{1, "The ad is not ready to be shown."};
const AdError kScreenBusy{2, "Another full-screen ad is already showing."};

// Medium rectangles count as Native, so they have fill switches of their own:
// setFill(AdKind::Banner, 1, false) leaves a medium rectangle of unit 1 filling.
AdKind bannerKind(BannerSize size) {
    return size == BannerSize::MediumRectangle ? AdKind::Native : AdKind::Banner;
}
}  // namespace

// What every simulated ad shares: its slot, its state and the way back to
// the SDK. The kinds differ only in which events answer a load, a show and
// a close, so those are the virtual calls.
class SimulatedAdsSdk::Ad : public std::enable_shared_from_this<Ad> {
public:
    explicit Ad(SimulatedAdsSdk& sdk, AdSlot slot) : sdk(&sdk), slot(slot) {}
    virtual ~Ad() = default;

    virtual void answerLoad(bool filled) = 0;
    virtual void raiseOpened() = 0;
    virtual void raiseClosed() = 0;
    // Does nothing by default, which is why earn() on an interstitial only closes it.
    virtual void raiseReward(const AdReward&) {}
    virtual void raiseFailedToShow(const AdError&) {}
    // Where a banner stands; other kinds are not banners.
    virtual std::optional<BannerPosition> bannerPosition() const { return std::nullopt; }

    // Whether a call of the game reaches the SDK; records it when it does.
    bool call(const char* verb) {
        // False means sdk is null, so callers must check the result before they touch sdk. A
        // destroyed ad still gets true and is recorded; callers test destroyed themselves.
        if (!sdk) return false;
        sdk->record(verb, slot);
        return true;
    }
    // Takes effect at once and raises no closed event: events already queued for this ad find
    // destroyed set and are skipped. A second destroy is recorded but changes nothing more.
    void destroyAd() {
        if (!call("destroy")) return;
        destroyed = true;
        loaded = false;
        // Frees the screen; otherwise putOnScreen() would refuse other ads until earn() or
        // close().
        if (sdk->fullScreen_.get() == this) sdk->fullScreen_.reset();
    }

    SimulatedAdsSdk* sdk;  // null once the SDK is gone
    AdSlot slot;
    bool loaded = false;
    bool shown = false;
    bool destroyed = false;
    int generation = 0;  // which load request the next answer belongs to
};

// shown and loaded are independent here: a show() before the load answers is remembered, and the
// banner counts as on screen once both are true. A reload that does not fill takes it off again.
class SimulatedAdsSdk::Banner final : public BannerAd, public Ad {
public:
    Banner(SimulatedAdsSdk& sdk, AdSlot slot, BannerPosition position) : Ad(sdk, slot), position(position) {}
    std::optional<BannerPosition> bannerPosition() const override { return position; }

    void load(const AdRequest&) override {
        // call() comes first so that a load on a destroyed ad is still recorded.
        if (call("load") && !destroyed) sdk->requestLoad(shared_from_this());
    }
    void show() override {
        if (call("show") && !destroyed) shown = true;
    }
    void hide() override {
        if (call("hide")) shown = false;
    }
    void destroy() override { destroyAd(); }

    void answerLoad(bool filled) override {
        loaded = filled;
        if (filled)
            onAdLoaded.raise();
        else
            onAdFailedToLoad.raise(kNoFill);
    }
    void raiseOpened() override { onAdOpened.raise(); }
    void raiseClosed() override { onAdClosed.raise(); }

    BannerPosition position;
};

class SimulatedAdsSdk::Interstitial final : public InterstitialAd, public Ad {
public:
    using Ad::Ad;

    void load(const AdRequest&) override {
        if (call("load") && !destroyed) sdk->requestLoad(shared_from_this());
    }
    bool isLoaded() const override { return loaded; }
    void show() override {
        // An interstitial that is not loaded, or finds the screen taken, raises nothing. In the
        // second case it stays loaded and can be shown later.
        if (call("show") && !destroyed && loaded) sdk->putOnScreen(shared_from_this());
    }
    void destroy() override { destroyAd(); }

    void answerLoad(bool filled) override {
        // Set before the event, so that a handler of onAdLoaded can call show() right away.
        loaded = filled;
        if (filled)
            onAdLoaded.raise();
        else
            onAdFailedToLoad.raise(kNoFill);
    }
    void raiseOpened() override { onAdOpened.raise(); }
    void raiseClosed() override { onAdClosed.raise(); }
};

class SimulatedAdsSdk::Rewarded final : public RewardedAd, public Ad {
public:
    using Ad::Ad;

    void load(const AdRequest&) override {
        if (call("load") && !destroyed) sdk->requestLoad(shared_from_this());
    }
    bool isLoaded() const override { return loaded; }
    void show() override {
        if (!call("show") || destroyed) return;
        // Readiness is tested first: an unloaded ad reports kNotReady even while another ad covers
        // the screen. A second show() also ends here, as the first one cleared loaded.
        const AdError* failure = !loaded ? &kNotReady : sdk->fullScreen_ ? &kScreenBusy : nullptr;
        if (!failure) {
            sdk->putOnScreen(shared_from_this());
            return;
        }
        auto self = shared_from_this();
        sdk->events_.post(1, [self, error = *failure] {
            if (!self->destroyed) self->raiseFailedToShow(error);
        });
    }
    void destroy() override { destroyAd(); }

    // The rewarded handler table has no failed-load event: a load that does
    // not fill simply leaves the ad unloaded.
    void answerLoad(bool filled) override {
        loaded = filled;
        if (filled) onAdLoaded.raise();
    }
    void raiseOpened() override { onAdOpening.raise(); }
    void raiseClosed() override { onAdClosed.raise(); }
    void raiseReward(const AdReward& reward) override { onUserEarnedReward.raise(reward); }
    void raiseFailedToShow(const AdError& error) override { onAdFailedToShow.raise(error); }
};

SimulatedAdsSdk::SimulatedAdsSdk() {
    // The array starts out all false, which would make every load fail.
    for (auto& units : fills_) units.fill(true);
    adapters_["SimulatedAdapter"] = {AdapterStatus::State::Ready, "Ready."};
}

SimulatedAdsSdk::~SimulatedAdsSdk() {
    // The queued events and the screen hold ads alive; drop them before
    // telling the ads the game still holds that the SDK is gone.
    events_.clear();
    fullScreen_.reset();
    // A kept ad holds a plain pointer to this object, which would dangle without this.
    for (const auto& weak : ads_)
        if (auto ad = weak.lock()) ad->sdk = nullptr;
}

void SimulatedAdsSdk::initialize(InitializationCallback onComplete) {
    // adapters_ is read when the event runs, so a setAdapters() made before that pump still
    // counts. initialized_ is set first so that the callback already sees isInitialized() true.
    events_.post(1, [this, onComplete = std::move(onComplete)] {
        initialized_ = true;
        if (onComplete) onComplete(adapters_);
    });
}

std::shared_ptr<BannerAd> SimulatedAdsSdk::createBanner(int unit, const std::string&, BannerSize size,
                                                        BannerPosition position) {
    // The unit is not checked here; for one outside 0 to 2, fills() is false and each load answers
    // "No fill.".
    auto ad = std::make_shared<Banner>(*this, AdSlot{bannerKind(size), unit}, position);
    track(ad);
    return ad;
}

std::shared_ptr<InterstitialAd> SimulatedAdsSdk::createInterstitial(int unit, const std::string&) {
    auto ad = std::make_shared<Interstitial>(*this, AdSlot{AdKind::Interstitial, unit});
    track(ad);
    return ad;
}

std::shared_ptr<RewardedAd> SimulatedAdsSdk::createRewardedAd(const std::string&) {
    // Rewarded ads share unit 0, so only setFill(AdKind::Rewarded, 0, ...) affects them.
    auto ad = std::make_shared<Rewarded>(*this, AdSlot{AdKind::Rewarded, 0});
    track(ad);
    return ad;
}

void SimulatedAdsSdk::pump() { events_.pump(); }

bool SimulatedAdsSdk::setFill(AdKind kind, int unit, bool fills) {
    if (unit < 0 || unit >= kUnitCount) return false;
    // Only unit is range-checked; kind is used directly as the row and must be below 4.
    fills_[static_cast<std::size_t>(kind)][static_cast<std::size_t>(unit)] = fills;
    return true;
}

bool SimulatedAdsSdk::fills(AdKind kind, int unit) const {
    if (unit < 0 || unit >= kUnitCount) return false;
    return fills_[static_cast<std::size_t>(kind)][static_cast<std::size_t>(unit)];
}

void SimulatedAdsSdk::setDelay(int pumps) { delay_ = std::max(pumps, 1); }

bool SimulatedAdsSdk::earn() { return takeOffScreen(true); }

bool SimulatedAdsSdk::close() { return takeOffScreen(false); }

bool SimulatedAdsSdk::tapBanner(AdSlot slot) {
    if (slot.kind != AdKind::Banner && slot.kind != AdKind::Native) return false;
    for (const auto& weak : ads_) {
        auto ad = weak.lock();
        if (!ad || !(ad->slot == slot) || ad->destroyed || !ad->shown || !ad->loaded) continue;
        // Two events, each with its own check, since the opened handler may destroy the ad. A tap
        // after pump 4 opens on pump 5 and closes on pump 6.
        events_.post(1, [ad] { if (!ad->destroyed) ad->raiseOpened(); });
        events_.post(2, [ad] { if (!ad->destroyed) ad->raiseClosed(); });
        return true;
    }
    return false;
}

std::vector<std::string> SimulatedAdsSdk::takeRecords() {
    return records_.take();
}

std::vector<SimulatedAdsSdk::ShownBanner> SimulatedAdsSdk::bannersOnScreen() const {
    std::vector<ShownBanner> shown;
    for (const auto& weak : ads_) {
        auto ad = weak.lock();
        if (!ad || ad->destroyed || !ad->shown || !ad->loaded) continue;
        // An interstitial reloaded while on screen is shown and loaded too; having no position, it
        // is left out here.
        if (const std::optional<BannerPosition> at = ad->bannerPosition()) shown.push_back({ad->slot, *at});
    }
    return shown;
}

std::optional<AdSlot> SimulatedAdsSdk::fullScreenAd() const {
    if (!fullScreen_) return std::nullopt;
    return fullScreen_->slot;
}

void SimulatedAdsSdk::track(const std::shared_ptr<Ad>& ad) {
    // Pruning at each creation keeps dead entries from piling up, and the rest stay in creation
    // order.
    std::erase_if(ads_, [](const std::weak_ptr<Ad>& weak) { return weak.expired(); });
    ads_.push_back(ad);
    record("create", ad->slot);
}

void SimulatedAdsSdk::record(const char* verb, AdSlot slot) {
    records_.push(std::string(verb) + " " + slot.toString());
}

void SimulatedAdsSdk::requestLoad(const std::shared_ptr<Ad>& ad) {
    // Only the latest request is answered: two loads in a row take generations 1 and 2, and the
    // first answer finds 2 and gives up, even if a changed delay makes it arrive last.
    int generation = ++ad->generation;
    bool filled = fills(ad->slot.kind, ad->slot.unit);
    events_.post(delay_, [ad, generation, filled] {
        // A later load or a destroy overrides this answer.
        if (ad->destroyed || ad->generation != generation) return;
        ad->answerLoad(filled);
    });
}

bool SimulatedAdsSdk::putOnScreen(const std::shared_ptr<Ad>& ad) {
    if (fullScreen_) return false;
    ad->loaded = false;  // a full-screen ad is good for one showing
    ad->shown = true;
    // This reference keeps the ad alive while it is showing, even if the game has dropped its own.
    fullScreen_ = ad;
    events_.post(1, [ad] { if (!ad->destroyed) ad->raiseOpened(); });
    return true;
}

// The screen is free at once, though the closed event waits for the next pump. If the ad was shown
// since the last pump, its opened event was posted earlier and still runs first.
bool SimulatedAdsSdk::takeOffScreen(bool paid) {
    if (!fullScreen_) return false;
    std::shared_ptr<Ad> ad = std::move(fullScreen_);
    fullScreen_.reset();
    ad->shown = false;
    AdReward reward = reward_;
    // Reward and close share one event, so nothing can run between them and the reward comes
    // first. The reward was copied above, so a later setReward() does not alter it.
    events_.post(1, [ad, paid, reward] {
        if (ad->destroyed) return;
        if (paid) ad->raiseReward(reward);
        // The reward handler may have destroyed the ad.
        if (!ad->destroyed) ad->raiseClosed();
    });
    return true;
}

}  // namespace bc
