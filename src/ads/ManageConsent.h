#pragma once
// Settles the user's consent for personalised ads before any ad is asked
// for, through the consent SDK set on the engine (bc::ConsentSdk).
//
// Boot flow (started by StartGame): update the consent information, load
// and show the form when consent is required, then IniAds(): start the ad
// mediation and load "MainMenu". Every branch, also every failure, ends in
// exactly one IniAds(). The form is shown in portrait; the screen turns
// back to landscape left afterwards. The main menu's privacy button shows
// the form again through ShowConsentFormIfAccepted(), which starts nothing.
//
// A singleton that survives scene loads: a later copy destroys its object.
// The steps run when the SDK calls back (on the main thread, between
// frames); a callback arriving after this object is gone does nothing.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/services/ConsentError.h"
#include "platform/services/ConsentForm.h"
#include "platform/services/ConsentRequest.h"
#include "platform/services/ConsentStatus.h"
#include "platform/Sequence.h"

namespace bc {
class ConsentSdk;
}

class ManageConsent : public bc::Behaviour {
public:
    ManageConsent();
    ~ManageConsent() override;

    BC_COMPONENT(ManageConsent, bc::Behaviour)
    unsigned hooks() const override { return 0; }
    const bc::OperationTable& operations() const override;

    std::shared_ptr<bc::ConsentForm> _consentForm;
    static ManageConsent* instance;

    // Hashed identifiers of the test devices for which the SDK pretends to
    // be in the European Economic Area (configuration for testing only).
    std::vector<std::string> testDeviceHashedIds{
        "5F2C8A71D03E4B96A1C7E2F80B6D3A94",
        "0A9E3C6B7D214F58B2E6C1A93F7D08E5",
        "C3B17E9A2F6D4058A9E1B7C62D3F80A4",
    };

    void UpdateConsentInformation();
    void LoadConsentForm();
    void ShowConsentFormIfAccepted();

    // The request sent with every update.
    bc::ConsentRequest consentRequest() const;
    // "Concent Status: Unknown", "... Not Required", "... Required", "... Obtained".
    static std::string statusLine(bc::ConsentStatus status);

protected:
    void awake() override;
    void onDestroy() override;

private:
    void OnConsentInfoUpdated(const std::optional<bc::ConsentError>& error);
    void OnLoadConsentForm(std::shared_ptr<bc::ConsentForm> form, const std::optional<bc::ConsentError>& error);
    void OnFormDismissed(const std::optional<bc::ConsentError>& error);
    void OnLoadConsentFormIfAccepted(std::shared_ptr<bc::ConsentForm> form,
                                     const std::optional<bc::ConsentError>& error);
    void ButtonOnFormDismissed(const std::optional<bc::ConsentError>& error);
    void IniAds();
    bc::Sequence SwitchToLandscape();
    // The scene load in which the boot flow began: its way on to the menu is
    // dropped once another scene has been loaded meanwhile.
    int bootFlowLoad_ = -1;

    bc::ConsentSdk* consentSdk() const;
    void turnToLandscapeLeft();
    void turnToPortrait();
    void logStatus();
    void logError(int step, const bc::ConsentError& error);

    template <class Fn>
    auto whileAlive(Fn fn) const;

    std::shared_ptr<bool> alive_;
};
