#include <gtest/gtest.h>

#include <recastnavigation/Recast.h>

#include "platform/NavFloor.h"

namespace {

struct Field {
    rcHeightfield* p = rcAllocHeightfield();
    ~Field() { rcFreeHeightField(p); }
};

struct Case {
    const char* what;
    float minX, minZ, maxX, maxZ, floor, cell;
};

// Lays the same floor by rasterizing its rectangle's two triangles, as a
// mesh build did before, and straight; every column must hold the same spans.
void expectSameAsRasterized(const Case& c) {
    rcContext ctx(false);
    const float bmin[3] = {c.minX, c.floor - 1.0f, c.minZ};
    const float bmax[3] = {c.maxX, c.floor + 3.0f, c.maxZ};
    int w = 0, h = 0;
    rcCalcGridSize(bmin, bmax, c.cell, &w, &h);
    Field drawn, laid;
    ASSERT_TRUE(rcCreateHeightfield(&ctx, *drawn.p, w, h, bmin, bmax, c.cell, 0.1f));
    ASSERT_TRUE(rcCreateHeightfield(&ctx, *laid.p, w, h, bmin, bmax, c.cell, 0.1f));
    const float verts[] = {c.minX, c.floor, c.minZ, c.minX, c.floor, c.maxZ,
                           c.maxX, c.floor, c.maxZ, c.maxX, c.floor, c.minZ};
    const int tris[] = {0, 1, 2, 0, 2, 3};
    unsigned char areas[2] = {0, 0};
    rcMarkWalkableTriangles(&ctx, 45.0f, verts, 4, tris, 2, areas);
    ASSERT_TRUE(rcRasterizeTriangles(&ctx, verts, 4, tris, areas, 2, *drawn.p, 1));
    ASSERT_TRUE(bc::layFlatFloor(ctx, *laid.p, c.floor));
    int differing = 0;
    for (int i = 0; i < w * h; ++i) {
        const rcSpan* a = drawn.p->spans[i];
        const rcSpan* b = laid.p->spans[i];
        for (; a && b; a = a->next, b = b->next)
            if (a->smin != b->smin || a->smax != b->smax || a->area != b->area) break;
        if (a || b) ++differing;
    }
    EXPECT_EQ(differing, 0) << c.what << ": " << w << " x " << h << " cells";
}

TEST(NavFloor, LaysTheSpansTheRasterizerWould) {
    const Case cases[] = {
        {"ground floor, snapped area", -8, -12, 4, 4, 0.0f, 0.2f},
        {"far off the origin", -116, -104, -104, -92, 0.0f, 0.2f},
        {"upper floor", 152, 88, 168, 108, 3.2f, 0.2f},
        {"below the origin", -4, -4, 4, 8, -0.45f, 0.2f},
        {"a side not a whole number of cells", 0.05f, 0.0f, 7.93f, 5.51f, 0.37f, 0.2f},
        {"coarse cells of a long drive", -400, -300, 400, 300, 0.0f, 0.5f},
    };
    for (const Case& c : cases) expectSameAsRasterized(c);
}

}  // namespace
