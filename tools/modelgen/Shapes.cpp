/*
 * Turns simple solids into vertices and triangle indices appended to the primitive that a Paint
 * points to. Each shape adds its corners through vertex and joins them by the indices it returns,
 * so several shapes can share one primitive. Triangles wind counter-clockwise seen from outside,
 * an order the corner lists below depend on.
 */
#include "Shapes.h"

#include <cmath>

namespace bc::modelgen {
namespace {

// Pushes to three arrays together so they stay parallel, one entry per vertex. paint.into must not
// be null, and the joint must fit 0 to 255 because it is narrowed to a byte.
std::uint32_t vertex(const Paint& paint, Vec3 p) {
    DraftPrimitive& d = *paint.into;
    d.positions.push_back(p);
    d.colors.push_back(paint.color);
    d.joints.push_back(static_cast<std::uint8_t>(paint.joint));
    return static_cast<std::uint32_t>(d.positions.size() - 1);
}

// Corners go round the edge in order; the split runs along the diagonal a to c.
void quad(const Paint& paint, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    auto& i = paint.into->indices;
    i.insert(i.end(), {a, b, c, a, c, d});
}

}  // namespace

glm::vec4 rgb(int r, int g, int b, float alpha) {
    // A 2.2 power approximates the sRGB curve: 128 becomes about 0.22. Alpha is passed through
    // unscaled.
    auto linear = [](int c) { return std::pow(c / 255.0f, 2.2f); };
    return {linear(r), linear(g), linear(b), alpha};
}

void taperedBox(const Paint& paint, Vec3 base, glm::vec2 bottom, glm::vec2 top, float height) {
    std::uint32_t v[8];
    for (int i = 0; i < 8; ++i) {
        // Bits of i pick the corner: 1 for +x, 2 for +z, 4 for the top, so corner 5 is +x, -z,
        // top.
        const glm::vec2 half = ((i & 4) ? top : bottom) * 0.5f;
        v[i] = vertex(paint, base + Vec3((i & 1) ? half.x : -half.x, (i & 4) ? height : 0.0f, (i & 2) ? half.y : -half.y));
    }
    quad(paint, v[0], v[1], v[3], v[2]);  // bottom
    quad(paint, v[4], v[6], v[7], v[5]);  // top
    quad(paint, v[0], v[4], v[5], v[1]);  // back
    quad(paint, v[2], v[3], v[7], v[6]);  // front
    quad(paint, v[0], v[2], v[6], v[4]);  // one side
    quad(paint, v[1], v[5], v[7], v[3]);  // the other
}

void box(const Paint& paint, Vec3 centre, Vec3 size) {
    taperedBox(paint, centre - Vec3(0, size.y * 0.5f, 0), {size.x, size.z}, {size.x, size.z}, size.y);
}

void prism(const Paint& paint, Vec3 centre, float radius, float length, int axis, int sides) {
    auto at = [&](float along, float angle) {
        Vec3 p(0.0f);
        // Taking the other two axes in cyclic order keeps the winding outward whichever axis is
        // chosen.
        const int u = (axis + 1) % 3, w = (axis + 2) % 3;
        p[axis] = along;
        p[u] = radius * std::cos(angle);
        p[w] = radius * std::sin(angle);
        return centre + p;
    };
    const float step = 2.0f * 3.14159265f / static_cast<float>(sides);
    std::vector<std::uint32_t> a, b;
    for (int s = 0; s < sides; ++s) {
        a.push_back(vertex(paint, at(-length * 0.5f, step * s)));
        b.push_back(vertex(paint, at(length * 0.5f, step * s)));
    }
    auto& idx = paint.into->indices;
    for (int s = 0; s < sides; ++s) {
        const int n = (s + 1) % sides;
        quad(paint, a[s], a[n], b[n], b[s]);
        // The caps are fans from corner 0, so the two edges touching it are skipped; six sides
        // give four triangles per cap.
        if (s > 0 && s + 1 < sides) {
            idx.insert(idx.end(), {a[0], a[n], a[s]});
            idx.insert(idx.end(), {b[0], b[s], b[n]});
        }
    }
}

void ball(const Paint& paint, Vec3 centre, Vec3 radii, int rings, int segments) {
    std::vector<std::vector<std::uint32_t>> grid;
    // Rows run from the top pole to the bottom one, both included, hence rings + 1 rows. Each pole
    // row is segments coincident vertices, leaving one zero-area triangle in each quad there.
    for (int r = 0; r <= rings; ++r) {
        const float phi = 3.14159265f * static_cast<float>(r) / static_cast<float>(rings);
        std::vector<std::uint32_t> row;
        for (int s = 0; s < segments; ++s) {
            const float theta = 2.0f * 3.14159265f * static_cast<float>(s) / static_cast<float>(segments);
            row.push_back(vertex(paint, centre + radii * Vec3(std::sin(phi) * std::cos(theta), std::cos(phi),
                                                             std::sin(phi) * std::sin(theta))));
        }
        grid.push_back(row);
    }
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            // Wraps the last segment back to the first, so the seam needs no duplicate column.
            const int n = (s + 1) % segments;
            quad(paint, grid[r][s], grid[r][n], grid[r + 1][n], grid[r + 1][s]);
        }
}

}  // namespace bc::modelgen
