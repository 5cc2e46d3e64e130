#pragma once
// A navigation mesh of one flat floor, built with Recast and queried with
// Detour: the walkable ground of an area at one height, minus the
// footprints of what stands on it, shrunk by the mover's radius so a path
// keeps the mover's whole body clear. Every footprint is widened by half a
// cell first, so that a wall thinner than a cell still closes the floor.
#include <memory>
#include <string>
#include <vector>

#include "platform/Math.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace bc {

// The ground outline of an obstacle: a convex polygon in (x, z).
struct Footprint {
    std::vector<Vec2> corners;
};

struct ColliderShape;
// The ground outline of a collider's shape (a box's corners, a polygon
// drawn outside a round shape's ends).
Footprint footprintOf(const ColliderShape& shape);

// Whether two lists of footprints are the same obstacles, corner by corner,
// within `tolerance` metres: obstacles that moved less keep a built mesh.
bool sameFootprints(const std::vector<Footprint>& a, const std::vector<Footprint>& b, float tolerance);

// An area of the floor, in (x, z).
struct FloorArea {
    Vec2 min{0, 0};
    Vec2 max{0, 0};
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

struct NavPath {
    bool found = false;
    bool complete = true;      // ends at the goal, not only as near to it as the floor allows
    std::vector<Vec3> points;  // corners from the start (excluded) to the end
    std::string problem;       // why there is none
};

class NavMesh {
public:
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // The floor of `area` at height `floor`, without the footprints, for a
    // mover of `radius`, in cells of `cellSize` (0: as fine as the radius
    // needs and as coarse as a large area allows). Null with `problem` set
    // when nothing walkable is left or the libraries refuse.
    static std::unique_ptr<NavMesh> build(const FloorArea& area, float floor, const std::vector<Footprint>& obstacles,
                                          float radius, std::string& problem, float cellSize = 0);

    // The shortest path over the floor. A goal inside a footprint is
    // approached as close as the floor allows. A goal in a part of the floor
    // that the start cannot reach is no path, or with `nearestIfClosedOff`
    // a path to the reachable point nearest to it (not `complete`).
    NavPath findPath(Vec3 from, Vec3 to, bool nearestIfClosedOff = false) const;

    const FloorArea& area() const { return area_; }
    float floor() const { return floor_; }
    float radius() const { return radius_; }
    float cellSize() const { return cellSize_; }

private:
    NavMesh() = default;

    FloorArea area_;
    float floor_ = 0;
    float radius_ = 0;
    float cellSize_ = 0;
    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
};

}  // namespace bc
