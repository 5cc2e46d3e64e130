#pragma once
#include <optional>
#include <string_view>

namespace bc {

// The user's consent for personalised ads as the consent SDK reports it.
enum class ConsentStatus {
    Unknown = 0,      // "unknown": not yet determined
    NotRequired = 1,  // "notrequired": no consent needed where the user is
    Required = 2,     // "required": the form must be shown
    Obtained = 3,     // "obtained": the user has answered
};

// The driver's names: "unknown", "notrequired", "required", "obtained".
std::string_view consentStatusName(ConsentStatus status);
std::optional<ConsentStatus> consentStatusFromName(std::string_view name);

}  // namespace bc
