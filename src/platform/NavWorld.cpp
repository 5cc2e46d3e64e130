#include "platform/NavWorld.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace bc {

namespace {

constexpr float kFootClearance = 0.05f;  // lower than this over the floor is stepped over
constexpr float kWalkerHeight = 1.8f;
constexpr float kLineMargin = 0.05f;     // the straight line keeps this much more than the radius clear
constexpr float kSnap = 4.0f;            // mesh areas snap to this grid, so walkers nearby share them
// A mesh reaches this far round the walk; when that is too small for the
// way round (a house between), once more with the wide margin.
constexpr float kAreaMargin = 4.0f;
constexpr float kWideMargin = 20.0f;
constexpr float kSameFloor = 0.1f;
constexpr float kSameShape = 0.05f;
constexpr float kCellSize = 0.2f;
constexpr std::size_t kMeshesKept = 4;
constexpr float kNearTolerance = 0.01f;  // rounding of a turned box's corners
constexpr float kWindow = 24.0f;         // a longer walk is planned this far at a time

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

float pointSegment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    const float t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::distance(p, a + ab * t);
}

bool segmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const float d1 = cross(b - a, c - a), d2 = cross(b - a, d - a);
    const float d3 = cross(d - c, a - c), d4 = cross(d - c, b - c);
    return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0));
}

bool insideConvex(Vec2 p, const std::vector<Vec2>& poly) {
    bool pos = false, neg = false;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const float c = cross(poly[(i + 1) % poly.size()] - poly[i], p - poly[i]);
        pos |= c > 0;
        neg |= c < 0;
    }
    return !(pos && neg);
}

// How near the segment a-b comes to the convex polygon (0 when it touches or enters it).
float segmentPolygon(Vec2 a, Vec2 b, const std::vector<Vec2>& poly) {
    if (poly.size() < 3 || insideConvex(a, poly)) return 0;
    float best = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const Vec2 c = poly[i], d = poly[(i + 1) % poly.size()];
        if (segmentsCross(a, b, c, d)) return 0;
        best = std::min({best, pointSegment(c, a, b), pointSegment(d, a, b), pointSegment(a, c, d), pointSegment(b, c, d)});
    }
    return best;
}

FloorArea snappedAround(Vec3 from, Vec3 to, float least) {
    const float margin = std::max(least, 0.25f * glm::distance(Vec2(from.x, from.z), Vec2(to.x, to.z)));
    auto down = [](float v) { return std::floor(v / kSnap) * kSnap; };
    auto up = [](float v) { return std::ceil(v / kSnap) * kSnap; };
    return {{down(std::min(from.x, to.x) - margin), down(std::min(from.z, to.z) - margin)},
            {up(std::max(from.x, to.x) + margin), up(std::max(from.z, to.z) + margin)}};
}

bool wellInside(const FloorArea& area, Vec3 p, float by) {
    return p.x >= area.min.x + by && p.x <= area.max.x - by && p.z >= area.min.y + by && p.z <= area.max.y - by;
}

}  // namespace

NavWorld::NavWorld(Physics& physics) : physics_(physics) {}
NavWorld::~NavWorld() = default;

std::vector<Footprint> NavWorld::footprintsIn(const FloorArea& area, float floor, float radius) {
    const Bounds band = Bounds{{area.min.x - radius, floor + kFootClearance, area.min.y - radius},
                               {area.max.x + radius, floor + kWalkerHeight, area.max.y + radius}};
    found_.clear();
    physics_.standingSolids(band, found_);
    std::vector<Footprint> out;
    out.reserve(found_.size());
    for (const Collider* c : found_) out.push_back(footprintOf(c->worldShape()));
    return out;
}

bool NavWorld::lineIsFree(Vec3 from, Vec3 to, float radius) {
    const float reach = radius + kLineMargin;
    const Bounds band = Bounds{
        {std::min(from.x, to.x) - reach, from.y + kFootClearance, std::min(from.z, to.z) - reach},
        {std::max(from.x, to.x) + reach, from.y + kWalkerHeight, std::max(from.z, to.z) + reach}};
    found_.clear();
    physics_.standingSolids(band, found_);
    const Vec2 a{from.x, from.z}, b{to.x, to.z};
    for (const Collider* c : found_) {
        const Footprint f = footprintOf(c->worldShape());
        // What the walker stands in or beside already (placed on a seat, in
        // a doorway) holds it only if the way goes nearer to it still.
        const float near = std::min(reach, segmentPolygon(a, a, f.corners));
        if (near > 0 && segmentPolygon(a, b, f.corners) < near - kNearTolerance) return false;
    }
    return true;
}

bool NavWorld::stillFits(Cached& c) {
    if (c.epoch == physics_.solidEpoch()) return true;
    if (!sameFootprints(footprintsIn(c.mesh->area(), c.mesh->floor(), c.mesh->radius()), c.obstacles, kSameShape)) return false;
    c.epoch = physics_.solidEpoch();
    return true;
}

const NavMesh* NavWorld::meshFor(Vec3 from, Vec3 to, float radius, float margin, std::string& problem) {
    ++uses_;
    // A cached mesh serves walks that keep well inside it.
    const float inside = margin * 0.5f;
    for (Cached& c : meshes_) {
        const NavMesh& m = *c.mesh;
        if (std::abs(m.floor() - from.y) > kSameFloor || m.radius() != radius || !wellInside(m.area(), from, inside) ||
            !wellInside(m.area(), to, inside) || !stillFits(c))
            continue;
        c.lastUse = uses_;
        return c.mesh.get();
    }
    const FloorArea area = snappedAround(from, to, margin);
    std::vector<Footprint> obstacles = footprintsIn(area, from.y, radius);
    std::unique_ptr<NavMesh> mesh = NavMesh::build(area, from.y, obstacles, radius, problem, kCellSize);
    ++built_;
    if (!mesh) return nullptr;
    if (meshes_.size() >= kMeshesKept) {
        auto oldest = std::min_element(meshes_.begin(), meshes_.end(),
                                       [](const Cached& a, const Cached& b) { return a.lastUse < b.lastUse; });
        meshes_.erase(oldest);
    }
    meshes_.push_back({std::move(mesh), std::move(obstacles), physics_.solidEpoch(), uses_});
    return meshes_.back().mesh.get();
}

NavRoute NavWorld::route(Vec3 from, Vec3 to, float radius) {
    NavRoute out;
    Vec3 goal{to.x, from.y, to.z};
    if (lineIsFree(from, goal, radius)) {
        out.straight = true;
        out.points = {goal};
        return out;
    }
    // A long walk: the stretch of it that lies within the window, planned
    // again as it is walked, so that no mesh covers half the map.
    const float length = glm::length(Vec2(goal.x - from.x, goal.z - from.z));
    if (length > kWindow) {
        goal = from + (goal - from) * (kWindow / length);
        out.windowed = true;
        if (lineIsFree(from, goal, radius)) {
            out.straight = true;
            out.points = {goal};
            return out;
        }
    }
    const NavMesh* mesh = meshFor(from, goal, radius, kAreaMargin, out.problem);
    NavPath path = mesh ? mesh->findPath(from, goal, true) : NavPath{};
    if (!mesh || !path.complete) {
        mesh = meshFor(from, goal, radius, kWideMargin, out.problem);
        path = mesh ? mesh->findPath(from, goal, true) : NavPath{};
    }
    if (!path.found) {
        // No floor to plan on here: the straight line, for the motor to stop at what is in the way.
        if (mesh) out.problem = path.problem;
        out.points = {goal};
        out.complete = false;
        return out;
    }
    out.points = std::move(path.points);
    out.complete = path.complete;
    out.problem = std::move(path.problem);
    return out;
}

}  // namespace bc
