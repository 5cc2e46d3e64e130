/*
 * Converts consent states to names and back with one table searched from either side, so a name
 * that is given out also reads back as the same state.
 */
#include "platform/services/ConsentStatus.h"

#include <array>
#include <utility>

namespace bc {

namespace {
constexpr std::array<std::pair<ConsentStatus, std::string_view>, 4> kConsentStatusNames{{
    {ConsentStatus::Unknown, "unknown"},
    {ConsentStatus::NotRequired, "notrequired"},
    {ConsentStatus::Required, "required"},
    {ConsentStatus::Obtained, "obtained"},
}};
}  // namespace

std::string_view consentStatusName(ConsentStatus status) {
    for (const auto& [s, name] : kConsentStatusNames)
        if (s == status) return name;
    return "unknown";
}

// The match is exact, so "Required" with a capital gives nothing.
std::optional<ConsentStatus> consentStatusFromName(std::string_view name) {
    for (const auto& [status, n] : kConsentStatusNames)
        if (n == name) return status;
    return std::nullopt;
}

}  // namespace bc
