#include "platform/NavFloor.h"

#include <algorithm>
#include <cmath>

#include <recastnavigation/Recast.h>

namespace bc {

bool layFlatFloor(rcContext& ctx, rcHeightfield& hf, float floor) {
    // The span heights as the rasterizer snaps them: from the bottom of the
    // heightfield, clamped to it, in cells of ch, at least one cell tall.
    const float ich = 1.0f / hf.ch;
    const float by = hf.bmax[1] - hf.bmin[1];
    const float at = floor - hf.bmin[1];
    if (at < 0.0f || at > by) return true;
    const int low = std::clamp(static_cast<int>(std::floor(at * ich)), 0, RC_SPAN_MAX_HEIGHT);
    const int high = std::clamp(static_cast<int>(std::ceil(at * ich)), low + 1, RC_SPAN_MAX_HEIGHT);
    const auto smin = static_cast<unsigned short>(low), smax = static_cast<unsigned short>(high);
    for (int z = 0; z < hf.height; ++z)
        for (int x = 0; x < hf.width; ++x)
            if (!rcAddSpan(&ctx, hf, x, z, smin, smax, RC_WALKABLE_AREA, 1)) return false;
    return true;
}

}  // namespace bc
