/*
 * Fills a Recast compact heightfield with one level floor, in the form Recast's later stages read.
 * The header values are copied first, then the cell, span and area arrays are allocated, and then
 * each column gets a single span linked to its neighbours. A floor height outside the grid's
 * bounds gives a valid heightfield without spans, not a failure.
 */
#include "platform/NavFloor.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <recastnavigation/Recast.h>
#include <recastnavigation/RecastAlloc.h>

namespace bc {

namespace {

constexpr int kOpenAbove = 0xffff;  // the top of a column's last span
constexpr int kDx[4] = {-1, 0, 1, 0};
constexpr int kDz[4] = {0, 1, 0, -1};

void copyBounds(rcCompactHeightfield& chf, const FlatGrid& grid, int walkableHeight, int walkableClimb) {
    chf.width = grid.width;
    chf.height = grid.height;
    chf.walkableHeight = walkableHeight;
    chf.walkableClimb = walkableClimb;
    chf.maxRegions = 0;
    std::copy(grid.bmin, grid.bmin + 3, chf.bmin);
    std::copy(grid.bmax, grid.bmax + 3, chf.bmax);
    // Leaves headroom for a walker standing at the very top of the grid.
    chf.bmax[1] += walkableHeight * grid.ch;
    chf.cs = grid.cs;
    chf.ch = grid.ch;
}

}  // namespace

bool layFlatFloor(rcCompactHeightfield& chf, const FlatGrid& grid, float floor, int walkableHeight, int walkableClimb) {
    copyBounds(chf, grid, walkableHeight, walkableClimb);
    const int cells = grid.width * grid.height;
    // The span's top as the rasterizer snaps it: from the bottom of the
    // grid in cells of ch, at least one cell above its foot.
    const float ich = 1.0f / grid.ch;
    const float at = floor - grid.bmin[1];
    const bool inside = at >= 0.0f && at <= grid.bmax[1] - grid.bmin[1];
    const int low = std::clamp(static_cast<int>(std::floor(at * ich)), 0, RC_SPAN_MAX_HEIGHT);
    // With ch 0.1 and the floor 1 m above the bottom, low and the rounded-up height are both 10,
    // so the top becomes 11.
    const int top = std::clamp(static_cast<int>(std::ceil(at * ich)), low + 1, RC_SPAN_MAX_HEIGHT);
    chf.spanCount = inside ? cells : 0;
    // At least one element is requested, so an empty grid isn't mistaken for running out of
    // memory. The arrays belong to chf and are freed with it, also after a failure here.
    chf.cells = static_cast<rcCompactCell*>(rcAlloc(sizeof(rcCompactCell) * std::max(cells, 1), RC_ALLOC_PERM));
    chf.spans = static_cast<rcCompactSpan*>(rcAlloc(sizeof(rcCompactSpan) * std::max(chf.spanCount, 1), RC_ALLOC_PERM));
    chf.areas = static_cast<unsigned char*>(rcAlloc(std::max(chf.spanCount, 1), RC_ALLOC_PERM));
    if (!chf.cells || !chf.spans || !chf.areas) return false;
    std::memset(chf.cells, 0, sizeof(rcCompactCell) * std::max(cells, 1));
    std::memset(chf.spans, 0, sizeof(rcCompactSpan) * std::max(chf.spanCount, 1));
    std::memset(chf.areas, RC_WALKABLE_AREA, std::max(chf.spanCount, 1));
    if (!inside) return true;
    // The span's height field has 8 bits, so the room above is cut to 255.
    const int room = std::clamp(kOpenAbove - top, 0, 0xff);
    const bool joined = room >= walkableHeight;
    for (int z = 0; z < grid.height; ++z)
        for (int x = 0; x < grid.width; ++x) {
            const int i = x + z * grid.width;
            // With one span per column, the span's index equals the cell's.
            chf.cells[i].index = static_cast<unsigned int>(i);
            chf.cells[i].count = 1;
            rcCompactSpan& s = chf.spans[i];
            s.y = static_cast<unsigned short>(top);
            s.h = static_cast<unsigned int>(room);
            for (int dir = 0; dir < 4; ++dir) {
                const int nx = x + kDx[dir], nz = z + kDz[dir];
                const bool within = nx >= 0 && nz >= 0 && nx < grid.width && nz < grid.height;
                // A connection holds the neighbour's span number within its own column; 0 is the
                // only one there.
                rcSetCon(s, dir, within && joined ? 0 : RC_NOT_CONNECTED);
            }
        }
    return true;
}

}  // namespace bc
