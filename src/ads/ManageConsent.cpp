/*
 * Takes the player through the consent form before ads start, and shows the form again from the
 * menu's privacy button. The boot flow starts at UpdateConsentInformation, goes on to loading and
 * perhaps showing a form, and hands over to IniAds, which starts the mediation and leads to the
 * menu. The button's flow has its own callbacks and never calls IniAds. Both turn the screen to
 * portrait before loading a form and back to landscape afterwards. SDK answers come through
 * whileAlive, so they are dropped once this object is destroyed.
 */
#include "ads/ManageConsent.h"

#include "ads/MediationManager.h"
#include "platform/services/ConsentSdk.h"
#include "platform/Engine.h"

ManageConsent* ManageConsent::instance = nullptr;

namespace {
// Step numbers for logError: a failed form load logs "Concent Error: 2 " and the error's text.
// Both flows share steps 2 and 3.
constexpr int kUpdateStep = 1;
constexpr int kLoadStep = 2;
constexpr int kDismissStep = 3;
}  // namespace

ManageConsent::ManageConsent() : alive_(std::make_shared<bool>(true)) {}

ManageConsent::~ManageConsent() {
    if (instance == this) instance = nullptr;
}

// Wraps a callback so that it does nothing once alive_ is reset. The lambda holds a weak_ptr
// because a shared one would keep the token alive itself. Only the token's expiry counts; the bool
// is never read.
template <class Fn>
auto ManageConsent::whileAlive(Fn fn) const {
    return [token = std::weak_ptr<bool>(alive_), fn](auto&&... args) {
        if (!token.expired()) fn(args...);
    };
}

const bc::OperationTable& ManageConsent::operations() const {
    static const auto table = bc::makeOperations<ManageConsent>({
        {"UpdateConsentInformation", &ManageConsent::UpdateConsentInformation},
        {"LoadConsentForm", &ManageConsent::LoadConsentForm},
        {"ShowConsentFormIfAccepted", &ManageConsent::ShowConsentFormIfAccepted},
    });
    return table;
}

// The first instance wins and outlives scene loads. A later one destroys its whole game object,
// and its onDestroy leaves the pointer alone because instance is not itself.
void ManageConsent::awake() {
    if (instance) {
        engine().destroy(&gameObject());
        return;
    }
    instance = this;
    gameObject().dontDestroyOnLoad();
}

void ManageConsent::onDestroy() {
    // Cuts off pending SDK callbacks here, without waiting for the destructor.
    alive_.reset();
    if (instance == this) instance = nullptr;
}

bc::ConsentSdk* ManageConsent::consentSdk() const { return engine().service<bc::ConsentSdk>(); }

bc::ConsentRequest ManageConsent::consentRequest() const {
    bc::ConsentRequest request;
    request.tagForUnderAgeOfConsent = false;
    request.debugGeography = bc::DebugGeography::Eea;
    request.testDeviceHashedIds = testDeviceHashedIds;
    return request;
}

std::string ManageConsent::statusLine(bc::ConsentStatus status) {
    switch (status) {
        case bc::ConsentStatus::NotRequired: return "Concent Status: Not Required";
        case bc::ConsentStatus::Required: return "Concent Status: Required";
        case bc::ConsentStatus::Obtained: return "Concent Status: Obtained";
        // Leaves the switch, so Unknown and any unlisted value share the last return.
        case bc::ConsentStatus::Unknown: break;
    }
    return "Concent Status: Unknown";
}

void ManageConsent::turnToLandscapeLeft() { engine().setOrientation(bc::ScreenOrientation::LandscapeLeft); }

void ManageConsent::turnToPortrait() { engine().setOrientation(bc::ScreenOrientation::Portrait); }

void ManageConsent::logStatus() {
    if (bc::ConsentSdk* sdk = consentSdk()) engine().log().info(statusLine(sdk->consentStatus()));
}

void ManageConsent::logError(int step, const bc::ConsentError& error) {
    engine().log().error("Concent Error: " + std::to_string(step) + " " + error.toString());
}

// ---- boot flow ----

void ManageConsent::UpdateConsentInformation() {
    // Remembers which scene load the flow began in; IniAds compares it before moving to the menu.
    bootFlowLoad_ = engine().scenes().loadCount();
    bc::ConsentSdk* sdk = consentSdk();
    if (!sdk) {
        // Without the SDK there is nothing to ask; the game must still go on.
        engine().log().warning("ManageConsent: no consent SDK is set on the engine; the ads start without consent.");
        turnToLandscapeLeft();
        IniAds();
        return;
    }
    sdk->requestConsentInfoUpdate(consentRequest(), whileAlive([this](const std::optional<bc::ConsentError>& error) {
                                      OnConsentInfoUpdated(error);
                                  }));
}

// Failure and a missing form both go on to the ads, so neither holds up the boot. consentSdk() is
// not checked for null here, so the service must stay set until the request is answered.
void ManageConsent::OnConsentInfoUpdated(const std::optional<bc::ConsentError>& error) {
    if (error) {
        logError(kUpdateStep, *error);
        turnToLandscapeLeft();
        IniAds();
        return;
    }
    if (consentSdk()->isConsentFormAvailable()) {
        LoadConsentForm();
        return;
    }
    engine().log().error("Concent Debug: Not Available");
    turnToLandscapeLeft();
    IniAds();
}

void ManageConsent::LoadConsentForm() {
    turnToPortrait();
    bc::ConsentSdk* sdk = consentSdk();
    if (!sdk) return;
    sdk->loadConsentForm(whileAlive([this](std::shared_ptr<bc::ConsentForm> form,
                                           const std::optional<bc::ConsentError>& error) {
        OnLoadConsentForm(std::move(form), error);
    }));
}

void ManageConsent::OnLoadConsentForm(std::shared_ptr<bc::ConsentForm> form,
                                      const std::optional<bc::ConsentError>& error) {
    if (error) {
        logError(kLoadStep, *error);
        // The turn waits for the end of the frame, so IniAds runs before the screen leaves
        // portrait.
        startSequence(SwitchToLandscape());
        IniAds();
        return;
    }
    // The member keeps the form alive after this callback returns, while it may still be on
    // screen.
    _consentForm = std::move(form);
    // Only Required shows the form, and then the ads wait for OnFormDismissed. The other statuses,
    // Unknown included, start them at once.
    if (consentSdk()->consentStatus() == bc::ConsentStatus::Required) {
        _consentForm->show(
            whileAlive([this](const std::optional<bc::ConsentError>& dismissal) { OnFormDismissed(dismissal); }));
    } else {
        engine().log().error("Concent Debug: Not Required");
        turnToLandscapeLeft();
        IniAds();
    }
    // Runs as soon as show returns; it does not wait for the player to dismiss the form.
    logStatus();
}

void ManageConsent::OnFormDismissed(const std::optional<bc::ConsentError>& error) {
    // An error here is only logged; the boot goes on as after a normal dismissal.
    if (error) logError(kDismissStep, *error);
    turnToLandscapeLeft();
    IniAds();
}

void ManageConsent::IniAds() {
    if (MediationManager* ads = MediationManager::Instance)
        ads->Initialization();
    else
        engine().log().warning("ManageConsent: no MediationManager exists, so no ad was started.");
    // The boot scene leads on to the menu; a scene loaded since (a restart
    // from the outside, the driver's `load`) has replaced that way on.
    if (bootFlowLoad_ < 0 || engine().scenes().loadCount() == bootFlowLoad_) engine().scenes().loadScene("MainMenu");
}

// ---- the menu's privacy button ----

void ManageConsent::ShowConsentFormIfAccepted() {
    // The turn comes before the SDK check, so the branch without an SDK has to turn back.
    turnToPortrait();
    bc::ConsentSdk* sdk = consentSdk();
    if (!sdk) {
        engine().log().warning("ManageConsent: no consent SDK is set on the engine; no form to show.");
        turnToLandscapeLeft();
        return;
    }
    sdk->loadConsentForm(whileAlive([this](std::shared_ptr<bc::ConsentForm> form,
                                           const std::optional<bc::ConsentError>& error) {
        OnLoadConsentFormIfAccepted(std::move(form), error);
    }));
}

void ManageConsent::OnLoadConsentFormIfAccepted(std::shared_ptr<bc::ConsentForm> form,
                                                const std::optional<bc::ConsentError>& error) {
    if (error) {
        logError(kLoadStep, *error);
        // Unlike the boot flow, a failed load ends here: no ads are started and no scene is
        // loaded.
        startSequence(SwitchToLandscape());
        return;
    }
    _consentForm = std::move(form);
    // Shown whatever the status: the player asked for it.
    _consentForm->show(
        whileAlive([this](const std::optional<bc::ConsentError>& dismissal) { ButtonOnFormDismissed(dismissal); }));
    logStatus();
}

void ManageConsent::ButtonOnFormDismissed(const std::optional<bc::ConsentError>& error) {
    if (error) logError(kDismissStep, *error);
    turnToLandscapeLeft();
}

// Run with startSequence after a failed load, so the turn back comes at the end of the frame and
// not inside the SDK's callback.
bc::Sequence ManageConsent::SwitchToLandscape() {
    co_await bc::endOfFrame();
    turnToLandscapeLeft();
}
