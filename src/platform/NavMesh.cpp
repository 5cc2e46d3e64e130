/*
 * Builds a navigation mesh for one flat floor with obstacles and finds walking routes over it.
 * build() lays the floor as a Recast heightfield, cuts the obstacle footprints out of it, shrinks
 * what is left by the walker's radius, and turns that into polygons for Detour. findPath() snaps
 * both ends to the mesh, searches a chain of polygons and pulls it into corner points. Footprints
 * are 2D, with a Vec2's y standing for world z. Failures come back as a text describing the
 * problem.
 */
#include "platform/NavMesh.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include "platform/NavFloor.h"
#include "platform/physics/ColliderShape.h"

namespace bc {

namespace {

constexpr float kCellHeight = 0.1f;
constexpr float kBelow = 1.0f;  // the heightfield reaches this far below the floor
constexpr float kAbove = 3.0f;  // and this far above it
constexpr int kMaxNodes = 8192;
constexpr int kMaxPolys = 1024;
constexpr unsigned short kWalkFlag = 1;

// Cells are as small as a walker needs, and as coarse as a long drive
// allows: Recast grids stay below this many cells on a side.
constexpr int kMaxCellsPerSide = 1600;

float cellSizeFor(const FloorArea& area, float radius) {
    const float fine = std::clamp(radius / 2.5f, 0.1f, 0.5f);
    const float side = std::max(area.max.x - area.min.x, area.max.y - area.min.y);
    return std::max(fine, side / kMaxCellsPerSide);
}

// Recast's owners, freed on every way out of the build.
struct Compact {
    rcCompactHeightfield* p = rcAllocCompactHeightfield();
    ~Compact() { rcFreeCompactHeightfield(p); }
};
struct Contours {
    rcContourSet* p = rcAllocContourSet();
    ~Contours() { rcFreeContourSet(p); }
};
struct PolyMesh {
    rcPolyMesh* p = rcAllocPolyMesh();
    ~PolyMesh() { rcFreePolyMesh(p); }
};

std::string at(Vec3 p) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.1f, %.1f)", p.x, p.z);
    return text;
}

// Twice the signed area of the triangle o, a, b: positive for a left turn in the (x, y) plane,
// zero when the points lie on one line.
float cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Andrew's monotone chain: after sorting by x and then y, one pass builds the lower side and a
// second, backwards, the upper side. Corners come out counter-clockwise in (x, y), and points that
// repeat or lie on an edge are dropped because a cross product of zero also removes them.
std::vector<Vec2> convexHull(std::vector<Vec2> points) {
    std::sort(points.begin(), points.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (points.size() < 3) return points;
    std::vector<Vec2> hull(2 * points.size());
    std::size_t k = 0;
    for (const Vec2& p : points) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], p) <= 0) --k;
        hull[k++] = p;
    }
    // The body starts at the last point but one, since the last already ends the lower side.
    // `lower` stops this pass from removing corners of the finished side.
    for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
        hull[k++] = points[i];
    }
    // The second pass ends on the starting point again, so that copy is cut off.
    hull.resize(k - 1);
    return hull;
}

// Recast marks the cells whose centres lie inside a polygon, so a wall
// thinner than a cell could mark none: each corner moves outwards along the
// bisector of its edges far enough that the sides move by `by`.
std::vector<Vec2> widened(const std::vector<Vec2>& corners, float by) {
    const std::size_t n = corners.size();
    std::vector<Vec2> out(n);
    float area = 0;
    for (std::size_t i = 0; i < n; ++i) area += cross({0, 0}, corners[i], corners[(i + 1) % n]);
    // The sign of the polygon's area tells its winding; without it, a clockwise footprint would
    // shrink instead of grow.
    const float turn = area >= 0 ? 1.0f : -1.0f;  // outward normals of either winding
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 prev = corners[(i + n - 1) % n], here = corners[i], next = corners[(i + 1) % n];
        const Vec2 e1 = glm::normalize(here - prev), e2 = glm::normalize(next - here);
        const Vec2 n1 = Vec2(e1.y, -e1.x) * turn, n2 = Vec2(e2.y, -e2.x) * turn;
        const Vec2 mid = n1 + n2;
        const float len = glm::length(mid);
        const float cosHalf = len / 2;
        // The sum of two unit normals is twice the cosine of half the angle between them. At a
        // square corner that cosine is 0.707, so moving the sides by 0.06 m moves the corner by
        // 0.085 m. The floor of 0.25 limits a sharp corner to four times `by`, and normals that
        // cancel out fall back to the first edge's.
        out[i] = len < 1e-4f ? here + n1 * by : here + mid / len * (by / std::max(cosHalf, 0.25f));
    }
    return out;
}

void markObstacles(rcContext& ctx, rcCompactHeightfield& chf, float floor, const std::vector<Footprint>& obstacles,
                   float widen) {
    std::vector<float> verts;
    for (const Footprint& f : obstacles) {
        if (f.corners.size() < 3) continue;
        verts.clear();
        for (const Vec2& c : widened(f.corners, widen)) verts.insert(verts.end(), {c.x, floor, c.y});
        // The height range spans the whole heightfield, so a footprint blocks its floor whatever
        // the height of its collider.
        rcMarkConvexPolyArea(&ctx, verts.data(), static_cast<int>(f.corners.size()), floor - kBelow, floor + kAbove,
                             RC_NULL_AREA, chf);
    }
}

constexpr int kRoundSides = 8;

}  // namespace

// Compares by position in the lists: the same obstacles in another order, or the same corners
// starting elsewhere, count as different.
bool sameFootprints(const std::vector<Footprint>& a, const std::vector<Footprint>& b, float tolerance) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].corners.size() != b[i].corners.size()) return false;
        for (std::size_t k = 0; k < a[i].corners.size(); ++k)
            if (glm::distance(a[i].corners[k], b[i].corners[k]) > tolerance) return false;
    }
    return true;
}

// Projects a collider onto the ground and takes the hull. A tilted box therefore blocks all the
// floor beneath it, and any other kind is treated as a radius swept from a to b.
Footprint footprintOf(const ColliderShape& s) {
    std::vector<Vec2> points;
    if (s.kind == ColliderShape::Kind::Box) {
        for (int i = 0; i < 8; ++i) {
            // The three bits of i choose the sign on each axis, which runs through all eight
            // corners.
            const Vec3 corner{(i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f};
            const Vec3 p = s.center + s.rotation * (corner * s.halfExtents);
            points.push_back({p.x, p.z});
        }
    } else {
        // A polygon around each end's circle, drawn outside it.
        const float r = s.radius / std::cos(glm::pi<float>() / kRoundSides);
        // With eight sides the corners lie at 1.082 times the radius, 0.541 m for 0.5 m, so the
        // flat sides just touch the circle. The hull then joins the two ends.
        for (const Vec3& end : {s.a, s.b})
            for (int k = 0; k < kRoundSides; ++k) {
                const float angle = 2 * glm::pi<float>() * k / kRoundSides;
                points.push_back({end.x + r * std::cos(angle), end.z + r * std::sin(angle)});
            }
    }
    return {convexHull(std::move(points))};
}

// Either pointer may still be null when build() gives up halfway; Detour's free functions accept
// that. The query goes first because it refers to the mesh.
NavMesh::~NavMesh() {
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
}

std::unique_ptr<NavMesh> NavMesh::build(const FloorArea& area, float floor, const std::vector<Footprint>& obstacles,
                                        float radius, std::string& problem, float cellSize) {
    rcContext ctx(false);
    // The caller can only make the cells coarser, never finer than the radius and the area's size
    // allow.
    const float cs = std::max(cellSize, cellSizeFor(area, radius));
    const float bmin[3] = {area.min.x, floor - kBelow, area.min.y};
    const float bmax[3] = {area.max.x, floor + kAbove, area.max.y};
    int width = 0, height = 0;
    rcCalcGridSize(bmin, bmax, cs, &width, &height);
    // In cells of 0.1 m a walker is 18 cells tall and climbs 2 cells, or 0.2 m. The metre values
    // handed to Detour below must stay in step with these.
    const int walkHeight = static_cast<int>(std::ceil(1.8f / kCellHeight));
    const int climb = 2;

    Compact chf;
    Contours cset;
    PolyMesh pmesh;
    FlatGrid grid;
    grid.width = width;
    grid.height = height;
    std::copy(bmin, bmin + 3, grid.bmin);
    std::copy(bmax, bmax + 3, grid.bmax);
    grid.cs = cs;
    grid.ch = kCellHeight;
    if (!chf.p || !cset.p || !pmesh.p || !layFlatFloor(*chf.p, grid, floor, walkHeight, climb)) {
        problem = "the floor could not be laid out";
        return nullptr;
    }
    // Obstacles have to be marked before the erosion below, which then keeps the radius clear of
    // them as well as of the area's edges. Half a cell of widening lets a thin wall catch cell
    // centres.
    markObstacles(ctx, *chf.p, floor, obstacles, cs * 0.5f);
    // Rounded up so that the clearance isn't less than the radius in whole cells: 0.3 m over cells
    // of 0.12 m is 2.5, so 3 cells or 0.36 m.
    const int erosion = static_cast<int>(std::ceil(radius / cs));
    // Monotone regions: a fraction of the watershed's cost, and paths over
    // them are as short (only the polygons are longer and thinner).
    if (!rcErodeWalkableArea(&ctx, erosion, *chf.p) || !rcBuildRegionsMonotone(&ctx, *chf.p, 0, 4, 20) ||
        !rcBuildContours(&ctx, *chf.p, 1.3f, 0, *cset.p) ||
        !rcBuildPolyMesh(&ctx, *cset.p, 6, *pmesh.p)) {
        problem = "the floor could not be divided into walkable polygons";
        return nullptr;
    }
    if (pmesh.p->npolys == 0) {
        problem = "no walkable floor is left between the obstacles";
        return nullptr;
    }
    // findPath() filters on this flag, and a polygon without it would be left out of every search.
    std::vector<unsigned short> flags(static_cast<std::size_t>(pmesh.p->npolys), kWalkFlag);
    dtNavMeshCreateParams params{};
    params.verts = pmesh.p->verts;
    params.vertCount = pmesh.p->nverts;
    params.polys = pmesh.p->polys;
    params.polyAreas = pmesh.p->areas;
    params.polyFlags = flags.data();
    params.polyCount = pmesh.p->npolys;
    params.nvp = pmesh.p->nvp;
    params.walkableHeight = 1.8f;
    params.walkableRadius = radius;
    params.walkableClimb = climb * kCellHeight;
    rcVcopy(params.bmin, pmesh.p->bmin);
    rcVcopy(params.bmax, pmesh.p->bmax);
    params.cs = cs;
    params.ch = kCellHeight;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        problem = "the walkable polygons could not be turned into a navigation mesh";
        return nullptr;
    }
    std::unique_ptr<NavMesh> nav(new NavMesh());
    nav->area_ = area;
    nav->cellSize_ = cs;
    nav->floor_ = floor;
    nav->radius_ = radius;
    nav->mesh_ = dtAllocNavMesh();
    nav->query_ = dtAllocNavMeshQuery();
    if (!nav->mesh_ || !nav->query_ || dtStatusFailed(nav->mesh_->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);  // the mesh owns the data only once it has taken it
        problem = "the navigation mesh could not be set up";
        return nullptr;
    }
    if (dtStatusFailed(nav->query_->init(nav->mesh_, kMaxNodes))) {
        problem = "the navigation mesh cannot be searched";
        return nullptr;
    }
    return nav;
}

// Searches on the floor's own height and returns points at from.y, so the caller's height is kept.
// The query's node pool is reused by each search, so two searches on one mesh must not run at the
// same time, although the method is const.
NavPath NavMesh::findPath(Vec3 from, Vec3 to, bool nearestIfClosedOff) const {
    NavPath out;
    dtQueryFilter filter;
    filter.setIncludeFlags(kWalkFlag);
    const float start[3] = {from.x, floor_, from.z};
    const float end[3] = {to.x, floor_, to.z};
    // Half sizes of the search box: 3 m to each side along x and z, 1 m up and down.
    const float near[3] = {3, 1, 3};
    const float far[3] = {12, 1, 12};
    dtPolyRef startRef = 0, endRef = 0;
    float startPt[3], endPt[3];
    query_->findNearestPoly(start, near, &filter, &startRef, startPt);
    if (!startRef) {
        out.problem = "the start " + at(from) + " is boxed in: no walkable floor within 3 m";
        return out;
    }
    query_->findNearestPoly(end, near, &filter, &endRef, endPt);
    // Only the goal gets a second, wider try, so a target inside a large obstacle still leads to
    // the floor beside it.
    if (!endRef) query_->findNearestPoly(end, far, &filter, &endRef, endPt);
    if (!endRef) {
        out.problem = "the goal " + at(to) + " lies inside obstacles: no walkable floor within 12 m of it";
        return out;
    }
    dtPolyRef polys[kMaxPolys];
    int count = 0;
    const dtStatus status = query_->findPath(startRef, endRef, startPt, endPt, &filter, polys, &count, kMaxPolys);
    // When the goal can't be reached, Detour still succeeds with a chain to the polygon nearest to
    // it, so the last polygon has to be compared with the goal's.
    const bool closedOff = dtStatusFailed(status) || count == 0 || polys[count - 1] != endRef;
    if (closedOff && (!nearestIfClosedOff || dtStatusFailed(status) || count == 0)) {
        out.problem = "no way from " + at(from) + " to " + at(to) + ": the goal's floor is closed off from the start's";
        return out;
    }
    if (closedOff) {
        // The nearest point of the last polygon Detour could reach.
        query_->closestPointOnPoly(polys[count - 1], endPt, endPt, nullptr);
        out.complete = false;
        out.problem = "the goal " + at(to) + " is closed off from " + at(from) + ": going as near as the floor allows";
    }
    float corners[3 * kMaxPolys];
    int cornerCount = 0;
    // Pulls the polygon chain taut, leaving points only where the way bends and at its two ends.
    query_->findStraightPath(startPt, endPt, polys, count, corners, nullptr, nullptr, &cornerCount, kMaxPolys);
    for (int i = 0; i < cornerCount; ++i) {
        const Vec3 p{corners[3 * i], from.y, corners[3 * i + 2]};
        // The first corner is normally the start itself and would be a leg of no length. It stays
        // when the start was snapped 5 cm or more, as the walker must first get onto the mesh.
        if (i == 0 && glm::distance(Vec2(p.x, p.z), Vec2(from.x, from.z)) < 0.05f) continue;
        out.points.push_back(p);
    }
    // A start that is already at the goal can lose its only point above; a found path still has at
    // least one.
    if (out.points.empty()) out.points.push_back({endPt[0], from.y, endPt[2]});
    out.found = true;
    return out;
}

}  // namespace bc
