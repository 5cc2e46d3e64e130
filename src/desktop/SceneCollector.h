#pragma once
#include <vector>

#include "desktop/WorldRenderer.h"

namespace bc {
class Engine;
class Transform;
}  // namespace bc

namespace bc::desktop {

// Gathers what the world shows this frame: every visible mesh renderer as
// its primitive in its material's colour, every visible sprite renderer as
// a tinted quad.
void collectWorld(const Engine& engine, std::vector<DrawItem>& out);

// The world matrix of a transform: position, rotation, then scale.
glm::mat4 worldMatrix(const Transform& transform);

}  // namespace bc::desktop
