/*
 * Answers each consent request through events_ on the next pump, with the outcome fixed when the
 * answer is posted. A shown form either posts its dismissal at once or leaves its callback in
 * waiting_ until dismissForm(). Forms point back to the SDK, which tracks them weakly in forms_
 * and clears their pointers when it goes away.
 */
#include "platform/services/SimulatedConsentSdk.h"

#include <utility>

namespace bc {

// A form of the simulated SDK; it goes quiet once the SDK is gone.
class SimulatedConsentSdk::Form final : public ConsentForm {
public:
    explicit Form(SimulatedConsentSdk& sdk) : sdk(&sdk) {}

    void show(ConsentErrorCallback onDismissed) override {
        if (!sdk) return;
        ++sdk->formsShowing_;
        if (sdk->autoDismiss_)
            sdk->postDismissal(std::move(onDismissed));
        else
            sdk->waiting_.push_back(std::move(onDismissed));
    }

    SimulatedConsentSdk* sdk;
};

std::optional<SimulatedConsentSdk::Step> SimulatedConsentSdk::stepFromName(std::string_view name) {
    if (name == "update") return Step::Update;
    if (name == "load") return Step::Load;
    if (name == "dismiss") return Step::Dismiss;
    return std::nullopt;
}

SimulatedConsentSdk::~SimulatedConsentSdk() {
    // Queued dismissals use this object and queued load answers hold forms, so the queue goes
    // first.
    events_.clear();
    for (const auto& weak : forms_)
        if (auto form = weak.lock()) form->sdk = nullptr;
}

void SimulatedConsentSdk::requestConsentInfoUpdate(const ConsentRequest& request, ConsentErrorCallback onUpdated) {
    lastRequest_ = request;
    std::optional<ConsentError> error = failureOf(Step::Update);
    events_.post(1, [error, onUpdated = std::move(onUpdated)] {
        if (onUpdated) onUpdated(error);
    });
}

void SimulatedConsentSdk::loadConsentForm(FormCallback onLoaded) {
    std::optional<ConsentError> error = failureOf(Step::Load);
    // A failure set with fail() wins over a missing form. Codes are the step's value plus one, so
    // Load, with value 1, gives 2.
    if (!error && !formAvailable_) error = ConsentError{static_cast<int>(Step::Load) + 1, "No available form can be built."};
    std::shared_ptr<Form> form;
    if (!error) {
        std::erase_if(forms_, [](const std::weak_ptr<Form>& weak) { return weak.expired(); });
        form = std::make_shared<Form>(*this);
        forms_.push_back(form);
    }
    // forms_ is weak, so this capture alone keeps the new form alive until it is delivered; on an
    // error form is null.
    events_.post(1, [form, error, onLoaded = std::move(onLoaded)] {
        if (onLoaded) onLoaded(form, error);
    });
}

void SimulatedConsentSdk::postDismissal(ConsentErrorCallback onDismissed) {
    std::optional<ConsentError> error = failureOf(Step::Dismiss);
    events_.post(1, [this, error, onDismissed = std::move(onDismissed)] {
        // Lowered before the callback, so the handler no longer counts this form as showing.
        --formsShowing_;
        if (onDismissed) onDismissed(error);
    });
}

bool SimulatedConsentSdk::dismissForm() {
    if (waiting_.empty()) return false;
    std::vector<ConsentErrorCallback> waiting;
    // Emptying waiting_ makes a second call return false, though isFormShowing() stays true until
    // the pump.
    waiting.swap(waiting_);
    for (ConsentErrorCallback& onDismissed : waiting) postDismissal(std::move(onDismissed));
    return true;
}

void SimulatedConsentSdk::fail(Step step, std::string text) {
    failures_[static_cast<std::size_t>(step)] = std::move(text);
}

void SimulatedConsentSdk::clearFailure(Step step) { failures_[static_cast<std::size_t>(step)].reset(); }

std::optional<ConsentError> SimulatedConsentSdk::failureOf(Step step) const {
    const auto& text = failures_[static_cast<std::size_t>(step)];
    // Presence decides, not content: an empty text still fails the step.
    if (!text) return std::nullopt;
    return ConsentError{static_cast<int>(step) + 1, *text};
}

}  // namespace bc
