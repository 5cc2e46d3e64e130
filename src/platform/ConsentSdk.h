#pragma once
#include <functional>
#include <memory>
#include <optional>

#include "platform/ConsentError.h"
#include "platform/ConsentForm.h"
#include "platform/ConsentRequest.h"
#include "platform/ConsentStatus.h"

namespace bc {

// The user-messaging and consent SDK. Every callback runs from pump() on
// the main thread, never from inside the call that asked for it.
class ConsentSdk {
public:
    // On success form is set and error empty; on failure form is null.
    using FormCallback =
        std::function<void(std::shared_ptr<ConsentForm> form, const std::optional<ConsentError>& error)>;

    virtual ~ConsentSdk() = default;

    // Asks where the user stands; onUpdated follows with an optional error.
    virtual void requestConsentInfoUpdate(const ConsentRequest& request, ConsentErrorCallback onUpdated) = 0;
    // Whether a form can be loaded for this user (known after an update).
    virtual bool isConsentFormAvailable() const = 0;
    virtual void loadConsentForm(FormCallback onLoaded) = 0;
    virtual ConsentStatus consentStatus() const = 0;

    // Delivers the SDK's answers. The engine calls it once per frame,
    // between frames; the game never calls it.
    virtual void pump() = 0;
};

}  // namespace bc
