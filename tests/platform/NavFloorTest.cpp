/*
 * Compares two ways of making Recast's compact heightfield for a flat rectangular floor: Recast's
 * own steps, and `layFlatFloor`, which writes the result directly. Each case describes a
 * rectangle, its height and a cell size, and one function builds both fields from the same grid.
 * The sizes are compared first, because the loops over cells and spans index both fields with the
 * same numbers. Recast's result is the reference, so the direct way has to match it exactly, with
 * no tolerance.
 */
#include <gtest/gtest.h>

#include <recastnavigation/Recast.h>

#include "platform/NavFloor.h"

namespace {

// Owns one Recast allocation and frees it at the end of the scope, also when a failed ASSERT
// returns early.
struct Field {
    rcHeightfield* p = rcAllocHeightfield();
    ~Field() { rcFreeHeightField(p); }
};
struct Compact {
    rcCompactHeightfield* p = rcAllocCompactHeightfield();
    ~Compact() { rcFreeCompactHeightfield(p); }
};

// A floor rectangle in world units: `floor` is its y and `cell` the side of a grid cell.
struct Case {
    const char* what;
    float minX, minZ, maxX, maxZ, floor, cell;
};

// Counted in cells of height, not metres: with `ch` at 0.1 they come to 1.8 and 0.2.
constexpr int kWalkHeight = 18, kClimb = 2;

// Lays the same floor as a mesh build did before, by rasterizing its
// rectangle's two triangles and compacting the heightfield, and straight;
// the two must agree in every field, column and span.
void expectSameAsRecast(const Case& c) {
    // False turns off Recast's logging and timers.
    rcContext ctx(false);
    bc::FlatGrid grid;
    // The bounds reach 1 below the floor and 3 above it, so the surface lies about 10 height cells
    // above the bottom of the grid.
    grid.bmin[0] = c.minX, grid.bmin[1] = c.floor - 1.0f, grid.bmin[2] = c.minZ;
    grid.bmax[0] = c.maxX, grid.bmax[1] = c.floor + 3.0f, grid.bmax[2] = c.maxZ;
    grid.cs = c.cell;
    grid.ch = 0.1f;
    // Needs the bounds and the cell size filled in first. It rounds to whole cells: a side of 7.88
    // at 0.2 is 39.4 cells and becomes 39, one of 5.51 is 27.55 and becomes 28.
    rcCalcGridSize(grid.bmin, grid.bmax, grid.cs, &grid.width, &grid.height);
    Field hf;
    Compact drawn, laid;
    ASSERT_TRUE(rcCreateHeightfield(&ctx, *hf.p, grid.width, grid.height, grid.bmin, grid.bmax, grid.cs, grid.ch));
    const float verts[] = {c.minX, c.floor, c.minZ, c.minX, c.floor, c.maxZ,
                           c.maxX, c.floor, c.maxZ, c.maxX, c.floor, c.minZ};
    // This winding makes both normals point up. Turned the other way, the triangles would not be
    // marked walkable and the compact field would hold no spans.
    const int tris[] = {0, 1, 2, 0, 2, 3};
    // Starts at zero because the marking writes only the triangles that pass the slope test.
    unsigned char areas[2] = {0, 0};
    rcMarkWalkableTriangles(&ctx, 45.0f, verts, 4, tris, 2, areas);
    ASSERT_TRUE(rcRasterizeTriangles(&ctx, verts, 4, tris, areas, 2, *hf.p, 1));
    ASSERT_TRUE(rcBuildCompactHeightfield(&ctx, kWalkHeight, kClimb, *hf.p, *drawn.p));
    ASSERT_TRUE(bc::layFlatFloor(*laid.p, grid, c.floor, kWalkHeight, kClimb));
    const rcCompactHeightfield& a = *drawn.p;
    const rcCompactHeightfield& b = *laid.p;
    SCOPED_TRACE(c.what);
    ASSERT_EQ(a.width, b.width);
    ASSERT_EQ(a.height, b.height);
    ASSERT_EQ(a.spanCount, b.spanCount);
    EXPECT_EQ(a.walkableHeight, b.walkableHeight);
    EXPECT_EQ(a.walkableClimb, b.walkableClimb);
    EXPECT_EQ(a.borderSize, b.borderSize);
    EXPECT_EQ(a.maxRegions, b.maxRegions);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(a.bmin[k], b.bmin[k]);
        EXPECT_EQ(a.bmax[k], b.bmax[k]);
    }
    EXPECT_EQ(a.cs, b.cs);
    EXPECT_EQ(a.ch, b.ch);
    // Differences are counted and reported once, as the largest case has 1600 x 1200 cells and
    // could otherwise print a message for each.
    int differing = 0;
    for (int i = 0; i < a.width * a.height; ++i)
        if (a.cells[i].index != b.cells[i].index || a.cells[i].count != b.cells[i].count) ++differing;
    for (int i = 0; i < a.spanCount; ++i) {
        const rcCompactSpan &s = a.spans[i], &t = b.spans[i];
        if (s.y != t.y || s.reg != t.reg || s.con != t.con || s.h != t.h || a.areas[i] != b.areas[i]) ++differing;
    }
    EXPECT_EQ(differing, 0) << grid.width << " x " << grid.height << " cells";
}

TEST(NavFloor, LaysWhatRasterizingAndCompactingWould) {
    const Case cases[] = {
        {"ground floor, snapped area", -8, -12, 4, 4, 0.0f, 0.2f},
        {"far off the origin", -116, -104, -104, -92, 0.0f, 0.2f},
        {"upper floor", 152, 88, 168, 108, 3.2f, 0.2f},
        {"below the origin", -4, -4, 4, 8, -0.45f, 0.2f},
        {"a side not a whole number of cells", 0.05f, 0.0f, 7.93f, 5.51f, 0.37f, 0.2f},
        {"coarse cells of a long drive", -400, -300, 400, 300, 0.0f, 0.5f},
    };
    // A failed ASSERT leaves only the function called, so the remaining cases still run.
    for (const Case& c : cases) expectSameAsRecast(c);
}

}  // namespace
