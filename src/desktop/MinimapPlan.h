#pragma once
// What the minimap draws: the scene's ground (its road, lawn and floor
// planes in their own colours) and its buildings and walls, each a block
// with a dark rim so it stands out from the ground around it, thin walls
// widened so that they still show at the map's scale. People, furniture
// and small props are left out: the map shows the way, the player's arrow
// and the goal's marker show the rest. Plain geometry, tested without a
// window.
#include <vector>

#include "desktop/WorldRenderer.h"

namespace bc {
class Engine;
}

namespace bc::desktop {

// Map colours: the ground where the scene has laid none, a building's rim.
inline constexpr glm::vec4 kMapGround{0.47f, 0.62f, 0.38f, 1.0f};
inline constexpr glm::vec4 kMapRim{0.16f, 0.18f, 0.22f, 1.0f};

// How a shape counts on the map.
enum class PlanRole { None, Ground, Building };

// By the world box the shape fills: a flat piece on the ground is ground;
// a box standing at least a storey's height is a building or a wall.
PlanRole planRole(Shape shape, const glm::mat4& world, glm::vec4 colour);

// The map's shapes for the scene as it stands, ground first.
void collectPlan(const Engine& engine, std::vector<DrawItem>& out);

// The plan, gathered again now and then (the places change only when the
// story switches a house's state).
class MinimapPlan {
public:
    // The renderer may sort them in place.
    std::vector<DrawItem>& items(const Engine& engine);

private:
    std::vector<DrawItem> items_;
    std::size_t shapesSeen_ = 0;  // a new scene brings a new count of shapes
    int framesLeft_ = 0;
};

}  // namespace bc::desktop
