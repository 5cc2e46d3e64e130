#pragma once
// Where the simulated banners show on the 1280x720 reference screen: the
// SDK's device-independent units taken as reference pixels. The top banner
// is a smart banner across the top edge; the medium rectangle sits at its
// custom position.
#include "platform/services/SimulatedAdsSdk.h"
#include "platform/ui/ScreenRect.h"

namespace bc {

constexpr float kTopBannerHeight = 50;
constexpr float kMediumRectangleWidth = 300, kMediumRectangleHeight = 250;

inline ScreenRect bannerRect(const SimulatedAdsSdk::ShownBanner& banner) {
    if (banner.slot.kind == AdKind::Native)
        return {static_cast<float>(banner.position.x), static_cast<float>(banner.position.y), kMediumRectangleWidth,
                kMediumRectangleHeight};
    if (banner.position.custom)
        return {static_cast<float>(banner.position.x), static_cast<float>(banner.position.y),
                ScreenRect::kReferenceWidth, kTopBannerHeight};
    return {0, 0, ScreenRect::kReferenceWidth, kTopBannerHeight};
}

}  // namespace bc
