#pragma once
// The flat floor of a navigation mesh's heightfield, laid straight into it.
// The floor covers the whole grid at one height, so every column gets the
// one walkable span that Recast's rasterizer would give it from the two
// triangles of the rectangle, without clipping both against every cell
// (the dearest step of a small mesh's build).

struct rcHeightfield;
class rcContext;

namespace bc {

// Adds to every column of `hf` the walkable span of a floor at `floor`
// (within the heightfield's height); false when Recast runs out of memory.
bool layFlatFloor(rcContext& ctx, rcHeightfield& hf, float floor);

}  // namespace bc
