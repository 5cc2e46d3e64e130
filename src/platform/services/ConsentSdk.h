#pragma once
#include <functional>
#include <memory>
#include <optional>

#include "platform/services/ConsentError.h"
#include "platform/services/ConsentForm.h"
#include "platform/services/ConsentRequest.h"
#include "platform/services/ConsentStatus.h"
#include "platform/FramePump.h"

namespace bc {

// The user-messaging and consent SDK. Every callback runs from pump() on
// the main thread, never from inside the call that asked for it. As a
// FramePump it is pumped by the engine once per frame, between frames, once
// set with Engine::setService<ConsentSdk>(); the game never calls pump().
class ConsentSdk : public FramePump {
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
};

}  // namespace bc
