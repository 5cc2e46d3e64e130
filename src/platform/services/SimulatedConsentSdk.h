#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/ConsentSdk.h"
#include "platform/services/ServiceEventQueue.h"

namespace bc {

// A consent SDK without a network, for headless runs and tests. The caller
// sets what it reports; it answers every request on the pump after the
// request, and a shown form is dismissed on the pump after it was shown
// (or, with setAutoDismiss(false), on the pump after dismissForm(): a
// front-end that shows the form to a player waits for the player).
//
// Defaults: status NotRequired, a form available, no step failing. The
// status stays what the caller set: dismissing a form does not change it.
class SimulatedConsentSdk final : public ConsentSdk {
public:
    // The requests that can be made to fail.
    enum class Step {
        Update,   // "update": requestConsentInfoUpdate()
        Load,     // "load": loadConsentForm()
        Dismiss,  // "dismiss": the dismissal of a shown form
    };
    static std::optional<Step> stepFromName(std::string_view name);

    SimulatedConsentSdk() = default;
    ~SimulatedConsentSdk() override;
    SimulatedConsentSdk(const SimulatedConsentSdk&) = delete;
    SimulatedConsentSdk& operator=(const SimulatedConsentSdk&) = delete;

    void requestConsentInfoUpdate(const ConsentRequest& request, ConsentErrorCallback onUpdated) override;
    bool isConsentFormAvailable() const override { return formAvailable_; }
    void loadConsentForm(FormCallback onLoaded) override;
    ConsentStatus consentStatus() const override { return status_; }
    void pump() override { events_.pump(); }

    void setStatus(ConsentStatus status) { status_ = status; }
    // No form is available; loading one then fails.
    void setNoForm(bool noForm = true) { formAvailable_ = !noForm; }
    // Every later request of step fails with an error whose text is text.
    void fail(Step step, std::string text);
    void clearFailure(Step step);

    // Whether a shown form waits for dismissForm() instead of closing on
    // the next pump by itself (default true: it closes by itself).
    void setAutoDismiss(bool autoDismiss) { autoDismiss_ = autoDismiss; }
    // The player closes the forms on screen; their dismissal callbacks run
    // on the next pump. False when no form waits to be dismissed.
    bool dismissForm();

    // Whether a form is on screen (shown and not yet dismissed).
    bool isFormShowing() const { return formsShowing_ > 0; }
    // The request of the latest update, if any was made.
    const std::optional<ConsentRequest>& lastRequest() const { return lastRequest_; }

private:
    class Form;

    std::optional<ConsentError> failureOf(Step step) const;
    void postDismissal(ConsentErrorCallback onDismissed);

    ServiceEventQueue events_;
    ConsentStatus status_ = ConsentStatus::NotRequired;
    bool formAvailable_ = true;
    std::array<std::optional<std::string>, 3> failures_;
    std::optional<ConsentRequest> lastRequest_;
    int formsShowing_ = 0;
    bool autoDismiss_ = true;
    std::vector<ConsentErrorCallback> waiting_;  // shown forms waiting for dismissForm()
    std::vector<std::weak_ptr<Form>> forms_;
};

}  // namespace bc
