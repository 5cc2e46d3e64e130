#include "frontend/InternetChecker.h"

#include "platform/Engine.h"
#include "platform/services/Reachability.h"

InternetChecker* InternetChecker::instance = nullptr;

namespace {
// Real time is a sum of frame durations; a deadline met by the sum up to
// rounding counts as met, so "every 5 seconds" does not slip a frame.
constexpr double kDeadlineSlack = 1e-6;
}  // namespace

InternetChecker::~InternetChecker() {
    if (instance == this) instance = nullptr;
}

void InternetChecker::inspect(bc::FieldList& in) {
    in.field("isInternetOn", isInternetOn);
    in.field("hasInternetConnection", hasInternetConnection);
    in.field("address", address);
    in.ref("connectionPanel", connectionPanel);
}

void InternetChecker::awake() {
    if (instance) {
        engine().destroy(&gameObject());
        return;
    }
    instance = this;
    gameObject().dontDestroyOnLoad();
}

void InternetChecker::onDestroy() {
    if (instance == this) instance = nullptr;
}

// Real time: the checker must go on while it has the game paused.
double InternetChecker::now() const { return engine().time().realtime; }

bc::Reachability* InternetChecker::reachability() const { return engine().service<bc::Reachability>(); }

void InternetChecker::start() { check(); }

void InternetChecker::update() {
    if (probing_) {
        if (now() + kDeadlineSlack >= nextPollAt_) poll();
    } else if (now() + kDeadlineSlack >= nextCheckAt_) {
        check();
    }
}

void InternetChecker::check() {
    nextCheckAt_ = now() + kCheckInterval;
    bc::Reachability* service = reachability();
    if (!service) {
        if (!warnedNoService_)
            engine().log().warning("InternetChecker: no reachability service is set on the engine; nothing is checked.");
        warnedNoService_ = true;
        return;
    }
    if (!service->isNetworkAvailable()) {
        isInternetOn = false;
        hasInternetConnection = false;
        showPanel(true);
        pauseGame();
        return;
    }
    resumeGame();
    service->startProbe(address);
    probing_ = true;
    probeStartedAt_ = now();
    poll();
}

void InternetChecker::poll() {
    switch (reachability()->pollProbe()) {
        case bc::ProbeResult::Reachable: succeed(); return;
        case bc::ProbeResult::Unreachable: fail(); return;
        case bc::ProbeResult::Pending: break;
    }
    if (now() - probeStartedAt_ + kDeadlineSlack >= kTimeOut)
        timeOut();
    else
        nextPollAt_ = now() + kPollInterval;
}

void InternetChecker::succeed() {
    probing_ = false;
    failing_ = false;
    isInternetOn = true;
    hasInternetConnection = true;
    resumeGame();
    showPanel(false);
    nextCheckAt_ = now() + kCheckInterval;
}

void InternetChecker::fail() {
    probing_ = false;
    hasInternetConnection = false;
    showPanel(true);
    pauseGame();
    startOver();
}

void InternetChecker::timeOut() {
    probing_ = false;
    engine().log().warning("TimeOut");
    showPanel(true);
    startOver();
}

void InternetChecker::startOver() {
    // The first failure of a streak is checked again at once (next frame);
    // later ones keep the 5-second pace, so a site that refuses at once is
    // not asked again every frame.
    nextCheckAt_ = failing_ ? now() + kCheckInterval : now();
    failing_ = true;
}

void InternetChecker::showPanel(bool shown) {
    if (connectionPanel && !connectionPanel->isDestroyed()) connectionPanel->setActive(shown);
}

// A check that finds the network again lifts only the pause it made itself:
// lifting any pause would let a pause or instruction panel's frozen game
// run on behind it within five seconds.
void InternetChecker::pauseGame() {
    engine().setTimeScale(0);
    pausedGame_ = true;
}

void InternetChecker::resumeGame() {
    if (!pausedGame_) return;
    engine().setTimeScale(1);
    pausedGame_ = false;
}
