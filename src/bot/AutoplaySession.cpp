#include "bot/AutoplaySession.h"

#include "platform/services/AdsSdk.h"
#include "platform/Engine.h"
#include "platform/services/SimulatedAdsSdk.h"
#include "platform/services/SimulatedConsentSdk.h"
#include "bot/AutoplayGoals.h"

namespace bc {

namespace {
constexpr int kAdWatchFrames = 60;  // a full-screen ad is looked at for a second, then closed
constexpr int kBackFromAdFrames = 20;  // the finger that closed an ad is back on the game a third of a second later
constexpr int kTapPause = 60;       // a second after a press or tap before the next tap
// A consent form that waits for an answer is read for half a second. (A
// form that closes by itself, as headless, is gone long before.)
constexpr int kConsentReadFrames = 30;
}

AutoplaySession::AutoplaySession(Engine& engine, std::ostream& out)
    : AutoplaySession(engine, out, std::make_unique<DirectHands>(engine), nullptr) {}

AutoplaySession::AutoplaySession(Engine& engine, std::ostream& out, AutoplayHands& hands)
    : AutoplaySession(engine, out, nullptr, &hands) {}

AutoplaySession::AutoplaySession(Engine& engine, std::ostream& out, std::unique_ptr<AutoplayHands> own,
                                 AutoplayHands* hands)
    : engine_(engine), ownHands_(std::move(own)), hands_(ownHands_ ? *ownHands_ : *hands), observer_(engine, out),
      buttons_(engine, hands_), taps_(engine, hands_), planner_(engine), mover_(engine, planner_, hands_) {}

std::optional<DirectorView> AutoplaySession::director() {
    if (engine_.scenes().loadCount() != loads_) {
        loads_ = engine_.scenes().loadCount();
        buttons_.forget();
        taps_.forget();
    }
    return directorView(engine_);
}

bool AutoplaySession::closeAds() {
    auto* ads = engine_.simulated<SimulatedAdsSdk, AdsSdk>();
    if (!ads || !ads->fullScreenAd()) {
        adSince_ = -1;
        return false;
    }
    if (adSince_ < 0) adSince_ = frame_;
    if (frame_ - adSince_ < kAdWatchFrames) return true;
    observer_.say("closes the full-screen ad");
    hands_.closeAd();
    buttons_.invalidate();
    adSince_ = -1;
    handsFreeFrom_ = frame_ + kBackFromAdFrames;
    // The window's hands close it with a click that lands in a later frame.
    return ads->fullScreenAd().has_value();
}

bool AutoplaySession::answerConsent() {
    auto* consent = engine_.simulated<SimulatedConsentSdk, ConsentSdk>();
    if (!consent || !consent->isFormShowing()) {
        consentSince_ = -1;
        return false;
    }
    if (consentSince_ < 0) consentSince_ = frame_;
    if (frame_ - consentSince_ < kConsentReadFrames) return true;
    observer_.say("consents on the privacy form");
    hands_.answerConsent();
    buttons_.invalidate();
    consentSince_ = -1;
    return consent->isFormShowing();
}

void AutoplaySession::sayHandsNotes() {
    for (const std::string& note : hands_.takeNotes()) observer_.say(note);
}

bool AutoplaySession::press(const AutoplayIntent& intent) {
    if (!intent.buttons) return false;
    std::optional<ButtonSeen> pressed = buttons_.pressBest(intent.buttons, frame_);
    if (!pressed) return false;
    if (pressed->label.empty()) observer_.say("presses " + pressed->name + " (" + pressed->bindings + ")");
    else observer_.say("presses \"" + pressed->label + "\" (" + pressed->name + ": " + pressed->bindings + ")");
    lastAction_ = frame_;
    return true;
}

bool AutoplaySession::tap() {
    std::optional<TapSeen> tapped = taps_.tapOne(frame_);
    buttons_.invalidate();
    if (!tapped) return false;
    observer_.say("taps " + tapped->name + " (" + tapped->bindings + ")");
    lastAction_ = frame_;
    return true;
}

void AutoplaySession::step(const AutoplayIntent& intent) {
    const std::optional<DirectorView> gm = director();
    buttons_.look(frame_);
    if (intent.taps) taps_.look(frame_);
    // Nothing under a full-screen ad or the consent form can be pressed; a
    // tap only while no wanted button is up (a panel the tap opened is
    // answered first).
    const bool adUp = closeAds();
    const bool covered = answerConsent() || adUp || frame_ < handsFreeFrom_;
    if (!covered && !press(intent) && intent.taps && frame_ - lastAction_ >= kTapPause &&
        !(intent.buttons && buttons_.anyWanted(intent.buttons)))
        tap();
    // The thumb leaves the stick for a button that has just come up.
    const bool buttonDue = intent.buttons && buttons_.anyAwaitingPress(intent.buttons, frame_);
    if (intent.steers && gm && !buttonDue) {
        mover_.steer(gm, goalToHeadFor(*gm), frame_);
        if (auto news = mover_.takeNews()) observer_.say(*news);
    } else {
        mover_.rest();
    }
    hands_.runFrame();
    ++frame_;
    sayHandsNotes();
    observer_.look(clock());
}

}  // namespace bc
