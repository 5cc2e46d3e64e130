#pragma once
#include "platform/services/ConsentError.h"

namespace bc {

// A consent form loaded by ConsentSdk::loadConsentForm().
class ConsentForm {
public:
    virtual ~ConsentForm() = default;

    // Shows the form; onDismissed is called (from the SDK's pump) when the
    // user has closed it, with an error if it could not be shown or closed.
    virtual void show(ConsentErrorCallback onDismissed) = 0;
};

}  // namespace bc
