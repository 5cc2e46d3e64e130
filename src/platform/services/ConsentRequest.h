#pragma once
#include <string>
#include <vector>

namespace bc {

// Where the consent SDK pretends the device is, for testing the form.
enum class DebugGeography {
    Disabled,  // the device's real location
    Eea,       // inside the European Economic Area
    NotEea,    // outside it
};

// What is sent with every update of the consent information.
struct ConsentRequest {
    bool tagForUnderAgeOfConsent = false;
    DebugGeography debugGeography = DebugGeography::Disabled;
    // Hashed device identifiers for which the debug geography applies.
    std::vector<std::string> testDeviceHashedIds;
};

}  // namespace bc
