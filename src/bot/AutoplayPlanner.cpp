#include "bot/AutoplayPlanner.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "platform/CharacterMotor.h"
#include "platform/physics/Collider.h"
#include "platform/Engine.h"
#include "platform/NavAgent.h"
#include "platform/physics/Physics.h"

namespace bc {

namespace {

constexpr float kFootClearance = 0.05f;  // what lies lower than this over the floor is stepped over
constexpr float kSameShape = 0.05f;      // obstacles that moved less than this keep the mesh
constexpr float kThinPost = 1.0f;        // narrower than this, a solid may slip between the rays

bool isSubtreeOf(const GameObject& o, const GameObject& root) {
    for (const GameObject* p = &o; p; p = p->parent())
        if (p == &root) return true;
    return false;
}

// Someone who walks or drives by navigation: in the way now, elsewhere soon.
bool isMover(const GameObject& o) {
    for (const GameObject* p = &o; p; p = p->parent())
        if (p->getComponent<CharacterMotor>() || p->getComponent<NavAgent>()) return true;
    return false;
}

// A door that opens as the steered avatar walks up to it: a way through, not a wall.
bool opensForWalkers(const GameObject& o) {
    for (const auto& c : o.components())
        if (auto* b = componentCast<Behaviour>(c.get()); b && b->enabled() && std::string_view(b->typeName()) == "Opendoor")
            return true;
    return false;
}

bool takesPart(const Collider& c) {
    return !c.isTrigger() && c.isActiveAndEnabled() && !c.isPendingDestroy() && !c.gameObject().isPendingDestroy();
}

// Where a ray from `origin` along `direction` leaves the box (0 if it starts outside behind it).
float exitDistance(const Bounds& b, Vec3 origin, Vec3 direction) {
    float far = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 3; ++i) {
        if (std::abs(direction[i]) < 1e-6f) continue;
        const float t1 = (b.min[i] - origin[i]) / direction[i];
        const float t2 = (b.max[i] - origin[i]) / direction[i];
        far = std::min(far, std::max(t1, t2));
    }
    return std::max(0.0f, std::isfinite(far) ? far : 0.0f);
}

FloorArea areaAround(Vec3 from, Vec3 to) {
    const float margin = std::max(12.0f, 0.25f * glm::distance(Vec2(from.x, from.z), Vec2(to.x, to.z)));
    return {{std::min(from.x, to.x) - margin, std::min(from.z, to.z) - margin},
            {std::max(from.x, to.x) + margin, std::max(from.z, to.z) + margin}};
}

Vec3 flat(Vec3 v) { return {v.x, 0, v.z}; }

// Whether a footprint reaches into the band `halfWidth` either side of the
// segment from `a` along the unit `way` for `length` (separating axes: the
// band's two and the footprint's edges).
bool crossesBand(const Footprint& f, Vec2 a, Vec2 way, float length, float halfWidth) {
    if (f.corners.empty()) return false;
    const Vec2 side{way.y, -way.x};
    const Vec2 b = a + way * length;
    const Vec2 band[4] = {a + side * halfWidth, b + side * halfWidth, b - side * halfWidth, a - side * halfWidth};
    auto separated = [&](Vec2 axis) {
        float lo1 = 1e30f, hi1 = -1e30f, lo2 = 1e30f, hi2 = -1e30f;
        for (Vec2 p : band) lo1 = std::min(lo1, glm::dot(p, axis)), hi1 = std::max(hi1, glm::dot(p, axis));
        for (Vec2 p : f.corners) lo2 = std::min(lo2, glm::dot(p, axis)), hi2 = std::max(hi2, glm::dot(p, axis));
        return hi1 < lo2 || hi2 < lo1;
    };
    if (separated(way) || separated(side)) return false;
    for (std::size_t i = 0; i < f.corners.size(); ++i) {
        const Vec2 edge = f.corners[(i + 1) % f.corners.size()] - f.corners[i];
        if (glm::length(edge) > 1e-5f && separated(Vec2(-edge.y, edge.x))) return false;
    }
    return true;
}

}  // namespace

Footprint footprintOf(const Collider& collider) { return footprintOf(collider.worldShape()); }

AutoplayPlanner::AutoplayPlanner(Engine& engine) : engine_(engine) {}
AutoplayPlanner::~AutoplayPlanner() = default;

bool AutoplayPlanner::blocks(const Collider& c, const GameObject& mover, bool withPeople) const {
    return takesPart(c) && !isSubtreeOf(c.gameObject(), mover) && (withPeople || !isMover(c.gameObject())) &&
           !opensForWalkers(c.gameObject());
}

std::vector<Footprint> AutoplayPlanner::obstacles(const GameObject& mover, const FloorArea& area, float floor,
                                                  const MoverShape& shape, bool withPeople) const {
    std::vector<Footprint> out;
    for (Collider* c : engine_.findObjectsOfType<Collider>()) {
        if (!blocks(*c, mover, withPeople)) continue;
        const Bounds b = c->bounds();
        if (b.max.y < floor + kFootClearance || b.min.y > floor + shape.height) continue;
        if (b.max.x < area.min.x - shape.radius || b.min.x > area.max.x + shape.radius ||
            b.max.z < area.min.y - shape.radius || b.min.z > area.max.y + shape.radius)
            continue;
        out.push_back(footprintOf(*c));
    }
    return out;
}

bool AutoplayPlanner::rayBlocked(const GameObject& mover, Vec3 origin, Vec3 direction, float length) {
    float travelled = 0;
    for (int tries = 0; tries < 8 && travelled < length; ++tries) {
        RaycastHit hit;
        const Vec3 o = origin + direction * travelled;
        if (!engine_.physics().raycast(o, direction, length - travelled, Physics::kAllLayers, &hit) || !hit.collider)
            return false;
        // People block the straight line too: the mesh then leads around them.
        if (!isSubtreeOf(hit.collider->gameObject(), mover)) return true;
        // The mover's own body: go on from where the ray leaves it.
        travelled += exitDistance(hit.collider->bounds(), o, direction) + 0.01f;
    }
    return false;
}

bool AutoplayPlanner::lineIsFree(const GameObject& mover, Vec3 from, Vec3 to, const MoverShape& shape) {
    Vec3 way = flat(to - from);
    const float length = glm::length(way);
    if (length < 1e-3f) return true;
    way /= length;
    const Vec3 side{way.z, 0, -way.x};
    const float sideOffset = shape.radius * 0.9f;
    for (float h : {0.3f, std::min(1.2f, shape.height * 0.6f)})
        for (float s : {-sideOffset, 0.0f, sideOffset}) {
            const Vec3 origin{from.x + side.x * s, from.y + h, from.z + side.z * s};
            if (rayBlocked(mover, origin, way, length)) return false;
        }
    return !thinPostInTheWay(mover, from, way, length, sideOffset);
}

bool AutoplayPlanner::thinPostInTheWay(const GameObject& mover, Vec3 from, Vec3 way, float length, float halfWidth) const {
    // A lamp post or a trunk thinner than the gap between two rays: the
    // footprints of what stands as high as the rays look, in the band they cover.
    const Vec2 a{from.x, from.z}, dir{way.x, way.z};
    for (Collider* c : engine_.findObjectsOfType<Collider>()) {
        if (!blocks(*c, mover, false)) continue;
        const Bounds b = c->bounds();
        if (b.max.y < from.y + 0.3f || b.min.y > from.y + 1.2f) continue;
        if (std::max(b.max.x - b.min.x, b.max.z - b.min.z) > kThinPost) continue;
        if (crossesBand(footprintOf(*c), a, dir, length, halfWidth)) return true;
    }
    return false;
}

const NavMesh* AutoplayPlanner::meshFor(const GameObject& mover, Vec3 from, Vec3 to,
                                                const MoverShape& shape, bool withPeople, std::string& problem) {
    const float floor = from.y;
    if (mesh_ && meshWithPeople_ == withPeople && std::abs(mesh_->floor() - floor) < 0.1f &&
        mesh_->radius() == shape.radius && mesh_->area().contains({from.x, from.z}) &&
        mesh_->area().contains({to.x, to.z}) &&
        sameFootprints(obstacles(mover, mesh_->area(), floor, shape, withPeople), meshObstacles_, kSameShape))
        return mesh_.get();
    const FloorArea area = areaAround(from, to);
    std::vector<Footprint> found = obstacles(mover, area, floor, shape, withPeople);
    mesh_ = NavMesh::build(area, floor, found, shape.radius, problem);
    meshObstacles_ = std::move(found);
    meshWithPeople_ = withPeople;
    ++built_;
    return mesh_.get();
}

PathPlan AutoplayPlanner::plan(const GameObject& mover, Vec3 from, Vec3 to, const MoverShape& shape,
                               bool aroundPeople) {
    PathPlan out;
    const Vec3 goal{to.x, from.y, to.z};
    if (!aroundPeople && lineIsFree(mover, from, goal, shape)) {
        out.found = out.straight = true;
        out.points = {goal};
        return out;
    }
    const NavMesh* mesh = meshFor(mover, from, goal, shape, aroundPeople, out.problem);
    if (!mesh) return out;
    NavPath path = mesh->findPath(from, goal);
    out.found = path.found;
    out.points = std::move(path.points);
    out.problem = std::move(path.problem);
    return out;
}

}  // namespace bc
