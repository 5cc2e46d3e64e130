#pragma once
// The bot's way to a goal on one floor: the straight line when ray casts
// along it meet no solid collider, otherwise a path over a navigation mesh
// of the floor around the solid colliders' footprints (NavMesh).
// People and other movers (objects with a character motor or a navigation
// agent) step aside or walk on, so they block the straight line but are
// not laid into the mesh; the mover's own colliders never count.
#include <memory>
#include <string>
#include <vector>

#include "platform/NavMesh.h"
#include "platform/Math.h"

namespace bc {

class Collider;
class Engine;
class GameObject;

// The part of the mover that must pass: its radius on the ground and the
// height over its feet that obstacles block.
struct MoverShape {
    float radius = 0.35f;
    float height = 1.8f;
};

struct PathPlan {
    bool found = false;
    bool straight = false;     // the straight line is free
    std::vector<Vec3> points;  // corners after the start, the last one at the goal
    std::string problem;       // why there is no way
};

class AutoplayPlanner {
public:
    explicit AutoplayPlanner(Engine& engine);
    ~AutoplayPlanner();

    // With `aroundPeople` (the mover got stuck on the way) the straight line
    // is not tried and the people standing about are laid into the mesh too.
    PathPlan plan(const GameObject& mover, Vec3 from, Vec3 to, const MoverShape& shape, bool aroundPeople = false);

    // Rays at knee and chest height, through the middle and both sides of
    // the mover, from `from` to `to`, meet no solid collider but the mover's,
    // and no thin post (a lamp, a trunk) stands between the rays.
    bool lineIsFree(const GameObject& mover, Vec3 from, Vec3 to, const MoverShape& shape);

    // The footprints of the solid colliders in the area that stand in the
    // mover's height band over `floor`.
    std::vector<Footprint> obstacles(const GameObject& mover, const FloorArea& area, float floor,
                                     const MoverShape& shape, bool withPeople = false) const;

    // Navigation meshes built so far (a mesh is reused while the obstacles
    // stay where they were).
    int meshesBuilt() const { return built_; }

private:
    bool blocks(const Collider& c, const GameObject& mover, bool withPeople) const;
    bool rayBlocked(const GameObject& mover, Vec3 origin, Vec3 direction, float length);
    bool thinPostInTheWay(const GameObject& mover, Vec3 from, Vec3 way, float length, float halfWidth) const;
    const NavMesh* meshFor(const GameObject& mover, Vec3 from, Vec3 to, const MoverShape& shape,
                                   bool withPeople, std::string& problem);

    Engine& engine_;
    std::unique_ptr<NavMesh> mesh_;
    std::vector<Footprint> meshObstacles_;
    bool meshWithPeople_ = false;
    int built_ = 0;
};

// The ground outline of a solid collider's shape, as it stands now.
Footprint footprintOf(const Collider& collider);

}  // namespace bc
