/*
 * Turns ad kinds into names and back through one table searched in both directions, so the two
 * lookups cannot disagree; a slot's text is built from the same names.
 */
#include "platform/services/AdKind.h"

#include <array>
#include <utility>

namespace bc {

namespace {
constexpr std::array<std::pair<AdKind, std::string_view>, 4> kAdKindNames{{
    {AdKind::Banner, "banner"},
    {AdKind::Native, "native"},
    {AdKind::Interstitial, "interstitial"},
    {AdKind::Rewarded, "rewarded"},
}};
}  // namespace

std::string_view adKindName(AdKind kind) {
    for (const auto& [k, name] : kAdKindNames)
        if (k == kind) return name;
    // Reached only by a value outside the enum.
    return "banner";
}

std::optional<AdKind> adKindFromName(std::string_view name) {
    for (const auto& [kind, n] : kAdKindNames)
        if (n == name) return kind;
    return std::nullopt;
}

std::string AdSlot::toString() const {
    return std::string(adKindName(kind)) + " " + std::to_string(unit);
}

}  // namespace bc
