#pragma once
// The flat floor of a navigation mesh, laid straight into Recast's compact
// heightfield. The floor covers the whole grid at one height, so every
// column holds the one walkable span, joined to its four neighbours, that
// rasterizing the rectangle's two triangles and compacting the heightfield
// would give it, without clipping both triangles against every cell and
// walking every column's neighbours (the dearest steps of a small mesh's
// build).

struct rcCompactHeightfield;

namespace bc {

struct FlatGrid {
    int width = 0, height = 0;  // cells along x and z
    float bmin[3] = {0, 0, 0};
    float bmax[3] = {0, 0, 0};
    float cs = 0, ch = 0;  // cell size and height
};

// Fills `chf` (freshly allocated) with the floor at height `floor` of
// `grid`, for walkers `walkableHeight` cells tall climbing `walkableClimb`
// cells; false when out of memory.
bool layFlatFloor(rcCompactHeightfield& chf, const FlatGrid& grid, float floor, int walkableHeight, int walkableClimb);

}  // namespace bc
