#pragma once
// The walkable ways of the scene for navigation agents: the floor around
// the solid colliders that stand still (walls, doors, furniture, parked
// cars), at the height of the walker's feet. A walk whose straight line
// keeps clear of them goes straight; any other goes over a navigation mesh
// (NavMesh) of the area around it. Meshes are built when first needed and
// kept while what stands in their area stays as it was, so walkers that
// keep to one area share one. A long walk that is not clear is planned a
// stretch at a time.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/NavMesh.h"

namespace bc {

class Physics;

struct NavRoute {
    std::vector<Vec3> points;  // corners after the start; the last is the goal, or as near to it as the floor allows
    bool complete = true;      // the last point is the goal
    bool straight = false;     // the straight line was clear
    bool windowed = false;     // a long walk: the points go only the first stretch of it
    std::string problem;       // why the goal cannot be reached
};

class NavWorld {
public:
    explicit NavWorld(Physics& physics);
    ~NavWorld();
    NavWorld(const NavWorld&) = delete;
    NavWorld& operator=(const NavWorld&) = delete;

    // The way on the floor at from.y for a walker of `radius` (its points
    // keep from.y).
    NavRoute route(Vec3 from, Vec3 to, float radius);

    // Whether a walker of `radius` going straight from `from` to `to` keeps
    // clear of everything that stands on its floor.
    bool lineIsFree(Vec3 from, Vec3 to, float radius);

    // For benchmarks and tests: navigation meshes built so far.
    int meshesBuilt() const { return built_; }

private:
    struct Cached {
        std::unique_ptr<NavMesh> mesh;
        std::vector<Footprint> obstacles;
        std::uint64_t epoch = 0;
        std::uint64_t lastUse = 0;
    };
    std::vector<Footprint> footprintsIn(const FloorArea& area, float floor, float radius);
    const NavMesh* meshFor(Vec3 from, Vec3 to, float radius, float margin, std::string& problem);
    bool stillFits(Cached& c);

    Physics& physics_;
    std::vector<Cached> meshes_;
    std::vector<const class Collider*> found_;
    std::uint64_t uses_ = 0;
    int built_ = 0;
};

}  // namespace bc
