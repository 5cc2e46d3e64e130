#include "desktop/MinimapPlan.h"

#include <algorithm>
#include <cmath>

#include "desktop/SceneCollector.h"
#include "platform/Engine.h"
#include "platform/MeshRenderer.h"

namespace bc::desktop {
namespace {

constexpr float kStorey = 1.2f;        // metres a box stands to be a wall or a building
constexpr float kThinnest = 1.2f;      // metres a wall is widened to, to show at the map's scale
constexpr float kRimWidth = 0.8f;      // metres of dark rim round a building, on each side together
constexpr float kGroundTop = 0.4f;     // a flat box under this is paving, a car park
constexpr float kRimHeight = 0.45f;    // the rim lies over every piece of ground
constexpr int kFramesBetween = 20;

// The unit primitive's half extents (see PrimitiveMeshes.h).
Vec3 planUnitHalf(Shape shape) {
    switch (shape) {
        case Shape::Plane: return {5, 0, 5};
        case Shape::Capsule:
        case Shape::Cylinder: return {0.5f, 1, 0.5f};
        default: return {0.5f, 0.5f, 0.5f};
    }
}

struct PlanBox {
    Vec3 lo{1e9f}, hi{-1e9f};
};

PlanBox planBox(Shape shape, const glm::mat4& world) {
    const Vec3 h = planUnitHalf(shape);
    PlanBox b;
    for (float x : {-h.x, h.x})
        for (float y : {-h.y, h.y})
            for (float z : {-h.z, h.z}) {
                const Vec3 p = Vec3(world * glm::vec4(x, y, z, 1));
                b.lo = glm::min(b.lo, p);
                b.hi = glm::max(b.hi, p);
            }
    return b;
}

// The box's own level axes stretched to at least `least` metres, plus `extra`.
glm::mat4 planWidened(glm::mat4 m, float least, float extra) {
    for (int axis : {0, 2}) {
        const float across = glm::length(Vec3(m[axis]));
        if (across < 1e-4f) continue;
        m[axis] *= (std::max(across, least) + extra) / across;
    }
    return m;
}

void addPlanBuilding(const glm::mat4& world, glm::vec4 colour, std::vector<DrawItem>& out) {
    const glm::mat4 block = planWidened(world, kThinnest, 0);
    glm::mat4 rim = planWidened(world, kThinnest, kRimWidth);
    rim[1] = glm::vec4(0, 0.05f, 0, 0);  // a thin slab, level, under the block's top
    rim[3].y = kRimHeight;
    out.push_back({Shape::Box, rim, kMapRim});
    out.push_back({Shape::Box, block, {colour.r, colour.g, colour.b, 1}});
}

}  // namespace

PlanRole planRole(Shape shape, const glm::mat4& world, glm::vec4 colour) {
    if (colour.a < 0.95f) return PlanRole::None;  // glass, goal columns, glows
    const PlanBox b = planBox(shape, world);
    const Vec3 size = b.hi - b.lo;
    if (shape == Shape::Plane) return size.y < 0.05f ? PlanRole::Ground : PlanRole::None;
    if (shape != Shape::Box) return PlanRole::None;
    if (size.y >= kStorey && b.hi.y >= 1.5f) return PlanRole::Building;
    if (b.hi.y < kGroundTop && size.y < 0.3f && size.x * size.z >= 2.0f) return PlanRole::Ground;
    return PlanRole::None;
}

void collectPlan(const Engine& engine, std::vector<DrawItem>& out) {
    out.clear();
    for (const Component* c : engine.componentsOfType(MeshRenderer::staticType())) {
        const auto* mesh = static_cast<const MeshRenderer*>(c);
        if (mesh->isDestroyed() || !mesh->visible()) continue;
        const Shape shape = drawnShape(mesh->shape());
        const glm::mat4 world = worldMatrix(mesh->transform());
        const Color col = mesh->color();
        const glm::vec4 colour{std::clamp(col.r, 0.0f, 1.0f), std::clamp(col.g, 0.0f, 1.0f), std::clamp(col.b, 0.0f, 1.0f),
                               std::clamp(col.a, 0.0f, 1.0f)};
        switch (planRole(shape, world, colour)) {
            case PlanRole::Ground: out.push_back({shape, world, colour}); break;
            case PlanRole::Building: addPlanBuilding(world, colour, out); break;
            case PlanRole::None: break;
        }
    }
}

std::vector<DrawItem>& MinimapPlan::items(const Engine& engine) {
    const std::size_t shapes = engine.componentsOfType(MeshRenderer::staticType()).size();
    if (shapes != shapesSeen_ || --framesLeft_ <= 0) {
        collectPlan(engine, items_);
        shapesSeen_ = shapes;
        framesLeft_ = kFramesBetween;
    }
    return items_;
}

}  // namespace bc::desktop
