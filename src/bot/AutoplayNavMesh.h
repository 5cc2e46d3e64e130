#pragma once
// A navigation mesh of one flat floor for the bot, built with Recast and
// queried with Detour: the walkable ground of an area at one height, minus
// the footprints of what stands on it, shrunk by the mover's radius so a
// path keeps the mover's whole body clear.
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

// An area of the floor, in (x, z).
struct FloorArea {
    Vec2 min{0, 0};
    Vec2 max{0, 0};
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

struct NavPath {
    bool found = false;
    std::vector<Vec3> points;  // corners from the start (excluded) to the end
    std::string problem;       // why there is none
};

class AutoplayNavMesh {
public:
    ~AutoplayNavMesh();
    AutoplayNavMesh(const AutoplayNavMesh&) = delete;
    AutoplayNavMesh& operator=(const AutoplayNavMesh&) = delete;

    // The floor of `area` at height `floor`, without the footprints, for a
    // mover of `radius`. Null with `problem` set when nothing walkable is
    // left or the libraries refuse.
    static std::unique_ptr<AutoplayNavMesh> build(const FloorArea& area, float floor,
                                                  const std::vector<Footprint>& obstacles, float radius,
                                                  std::string& problem);

    // The shortest path over the floor. A goal inside a footprint is
    // approached as close as the floor allows; a goal in a part of the floor
    // that the start cannot reach is no path.
    NavPath findPath(Vec3 from, Vec3 to) const;

    const FloorArea& area() const { return area_; }
    float floor() const { return floor_; }
    float radius() const { return radius_; }

private:
    AutoplayNavMesh() = default;

    FloorArea area_;
    float floor_ = 0;
    float radius_ = 0;
    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
};

}  // namespace bc
