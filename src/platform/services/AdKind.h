#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace bc {

// The four kinds of ad the game shows, by the names the driver uses.
enum class AdKind {
    Banner,        // "banner": a smart-size banner at the top edge
    Native,        // "native": a medium-rectangle banner at a custom position
    Interstitial,  // "interstitial": a full-screen ad
    Rewarded,      // "rewarded": a full-screen video that pays a reward
};

std::string_view adKindName(AdKind kind);
// The kind of that name, or nothing for any other text.
std::optional<AdKind> adKindFromName(std::string_view name);

// One ad unit: its kind and its number (0 to 2; the rewarded ad is 0).
struct AdSlot {
    AdKind kind = AdKind::Banner;
    int unit = 0;

    bool operator==(const AdSlot&) const = default;
    // "banner 0", "interstitial 2", ...
    std::string toString() const;
};

}  // namespace bc
