// Geometry of the primitive shapes, generated once at start-up.
#include <algorithm>
#include <cmath>

#include "desktop/PrimitiveMeshes.h"

namespace bc::desktop {
namespace {

constexpr int kSegments = 20;  // around the Y axis of round shapes
constexpr int kRings = 12;     // from pole to pole of a sphere

// Adds four vertices of its own for each quad, split along the a-c diagonal into triangles abc and
// acd. The corners must go round the outline in order, or the two triangles overlap.
void addQuad(ShapeMesh& m, Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    auto base = static_cast<std::uint32_t>(m.positions.size());
    m.positions.insert(m.positions.end(), {a, b, c, d});
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// A unit cube around the origin. The corners are ordered so that all six faces wind the same way
// seen from outside; a new or changed face must keep to that.
ShapeMesh box() {
    ShapeMesh m;
    const float h = 0.5f;
    addQuad(m, {-h, -h, -h}, {h, -h, -h}, {h, h, -h}, {-h, h, -h});
    addQuad(m, {-h, -h, h}, {-h, h, h}, {h, h, h}, {h, -h, h});
    addQuad(m, {-h, -h, -h}, {-h, h, -h}, {-h, h, h}, {-h, -h, h});
    addQuad(m, {h, -h, -h}, {h, -h, h}, {h, h, h}, {h, h, -h});
    addQuad(m, {-h, h, -h}, {h, h, -h}, {h, h, h}, {-h, h, h});
    addQuad(m, {-h, -h, -h}, {-h, -h, h}, {h, -h, h}, {h, -h, -h});
    return m;
}

// A body of revolution around Y: `profile` lists (radius, y) from bottom to
// top; rings of the profile are joined by quads, a zero radius closes a pole.
ShapeMesh lathe(const std::vector<Vec2>& profile) {
    ShapeMesh m;
    // Each ring has 21 vertices for 20 segments: the last repeats the position of the first, so
    // the seam needs no wrap-around in the indices.
    for (const Vec2& p : profile)
        for (int s = 0; s <= kSegments; ++s) {
            float a = 2 * kPi * static_cast<float>(s) / kSegments;
            m.positions.push_back({p.x * std::cos(a), p.y, p.x * std::sin(a)});
        }
    const auto row = static_cast<std::uint32_t>(kSegments + 1);
    // Written as r + 1 < size so that an empty profile does not underflow the unsigned count.
    for (std::uint32_t r = 0; r + 1 < profile.size(); ++r)
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(kSegments); ++s) {
            // With 21 vertices to a ring, r = 1 and s = 0 give a = 21, b = 22, c = 43, d = 42.
            std::uint32_t a = r * row + s, b = a + 1, c = a + row + 1, d = a + row;
            m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
        }
    return m;
}

// Returns 7 points, equator first for the top half. The bottom half is reversed to start at its
// pole, because lathe() wants its profile from bottom to top.
std::vector<Vec2> hemisphere(float centreY, float radius, bool top) {
    std::vector<Vec2> out;
    for (int i = 0; i <= kRings / 2; ++i) {
        float t = static_cast<float>(i) / (kRings / 2);  // 0 at equator
        float a = t * kPi / 2;
        out.push_back({radius * std::cos(a), centreY + (top ? 1.f : -1.f) * radius * std::sin(a)});
    }
    if (!top) std::reverse(out.begin(), out.end());
    return out;
}

ShapeMesh sphere() {
    auto profile = hemisphere(0, 0.5f, false);
    auto upper = hemisphere(0, 0.5f, true);
    // The upper half's first point is skipped: both halves hold the equator, and a doubled ring
    // would add a band of zero height.
    profile.insert(profile.end(), upper.begin() + 1, upper.end());
    return lathe(profile);
}

// Here both equators are kept, at y = -0.5 and 0.5: the band between them is the straight wall,
// and the whole runs from -1 to 1.
ShapeMesh capsule() {
    auto profile = hemisphere(-0.5f, 0.5f, false);
    auto upper = hemisphere(0.5f, 0.5f, true);
    profile.insert(profile.end(), upper.begin(), upper.end());
    return lathe(profile);
}

// The steps from radius 0 to 0.5 and back make the two end caps, the middle step the wall.
ShapeMesh cylinder() { return lathe({{0, -1}, {0.5f, -1}, {0.5f, 1}, {0, 1}}); }

ShapeMesh cone() {
    ShapeMesh m = lathe({{0, 0}, {0.5f, 0}, {0, 1}});
    // Lathed around Y; the arrow head points along +Z.
    for (Vec3& p : m.positions) p = {p.x, -p.z, p.y};
    return m;
}

ShapeMesh plane() {
    ShapeMesh m;
    addQuad(m, {-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5});
    return m;
}

ShapeMesh quad() {
    ShapeMesh m;
    addQuad(m, {-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0});
    return m;
}

}  // namespace

// Count, or a value outside the enumeration, gives an empty mesh.
ShapeMesh buildShape(Shape shape) {
    switch (shape) {
        case Shape::Plane: return plane();
        case Shape::Box: return box();
        case Shape::Sphere: return sphere();
        case Shape::Capsule: return capsule();
        case Shape::Cylinder: return cylinder();
        case Shape::Quad: return quad();
        case Shape::Cone: return cone();
        case Shape::Count: break;
    }
    return {};
}

}  // namespace bc::desktop
