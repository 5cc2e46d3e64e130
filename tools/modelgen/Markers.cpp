#include "Markers.h"

#include "Shapes.h"

namespace bc::modelgen {
namespace {

// The arrow in its own unit box: 1 wide, 0.2 tall, 1 long, from z -0.5 to
// 0.5; the scene stretches it to the box of the shape it replaces.
constexpr float kHeadLength = 0.5f, kShaftWidth = 0.42f, kHeight = 0.2f;

std::uint32_t vertex(DraftPrimitive& p, Vec3 at, glm::vec4 colour) {
    p.positions.push_back(at);
    p.colors.push_back(colour);
    p.joints.push_back(0);
    return static_cast<std::uint32_t>(p.positions.size() - 1);
}

// A triangle facing away from `inside`, whatever order its corners come in.
void face(DraftPrimitive& p, glm::vec4 colour, Vec3 a, Vec3 b, Vec3 c, Vec3 inside) {
    const Vec3 normal = glm::cross(b - a, c - a);
    if (glm::dot(normal, a - inside) < 0) std::swap(b, c);
    for (Vec3 v : {a, b, c}) p.indices.push_back(vertex(p, v, colour));
}

// The head: a triangular slab, its tip at +Z, from `bottom` to `top`.
void head(DraftPrimitive& p, glm::vec4 colour, float width, float back, float tip, float bottom, float top) {
    const Vec3 corners[3] = {{width * 0.5f, 0, back}, {-width * 0.5f, 0, back}, {0, 0, tip}};
    const Vec3 inside(0, (bottom + top) * 0.5f, (back * 2 + tip) / 3);
    auto at = [](Vec3 c, float y) { return Vec3(c.x, y, c.z); };
    face(p, colour, at(corners[0], top), at(corners[1], top), at(corners[2], top), inside);
    face(p, colour, at(corners[0], bottom), at(corners[1], bottom), at(corners[2], bottom), inside);
    for (int i = 0; i < 3; ++i) {
        const Vec3 a = corners[i], b = corners[(i + 1) % 3];
        face(p, colour, at(a, bottom), at(b, bottom), at(b, top), inside);
        face(p, colour, at(a, bottom), at(b, top), at(a, top), inside);
    }
}

Draft routeArrow() {
    Draft d;
    d.name = kRouteArrow;
    d.addNode("arrow", -1, Vec3(0.0f));
    d.nodes[0].mesh = 0;
    DraftMesh& mesh = d.meshes.emplace_back();
    mesh.primitive("paint");
    // Both made before either is held: a new primitive may move the others.
    DraftPrimitive& rim = mesh.primitive("plain");
    DraftPrimitive& paint = mesh.primitive("paint");
    const glm::vec4 white(1.0f), dark = rgb(150, 80, 10);
    const float neck = 0.5f - kHeadLength, low = -kHeight * 0.5f, mid = low + kHeight * 0.45f, top = kHeight * 0.5f;
    // The dark rim, a little wider than the bright upper layer.
    box({&rim, dark, 0}, {0, (low + mid) * 0.5f, (neck - 0.5f) * 0.5f}, {kShaftWidth + 0.06f, mid - low, 0.5f + neck});
    head(rim, dark, 1.0f, neck - 0.03f, 0.5f, low, mid);
    box({&paint, white, 0}, {0, (mid + top) * 0.5f, (neck - 0.48f) * 0.5f + 0.01f}, {kShaftWidth, top - mid, 0.48f + neck});
    head(paint, white, 0.9f, neck, 0.46f, mid, top);
    return d;
}

}  // namespace

std::vector<Draft> buildMarkers() { return {routeArrow()}; }

}  // namespace bc::modelgen
