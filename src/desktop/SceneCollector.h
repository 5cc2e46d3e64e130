#pragma once
#include <vector>

#include "desktop/WorldRenderer.h"
#include "platform/MeshRenderer.h"

namespace bc {
class Engine;
class GameObject;
class Transform;
}  // namespace bc

namespace bc::desktop {

class ModelScene;

// The drawn primitive of a mesh renderer's shape.
Shape drawnShape(MeshRenderer::Shape shape);

// Gathers what the world shows this frame: every visible mesh renderer as
// its primitive in its material's colour, every visible sprite renderer as
// a tinted quad.
// With `models`, the shapes it draws as models are left out and the hand
// props follow their people's hand bones.
// The objects in `leftOut` are not drawn this frame (their own shapes
// only; the scene keeps them as they are).
void collectWorld(const Engine& engine, std::vector<DrawItem>& out, const ModelScene* models = nullptr,
                  const std::vector<const GameObject*>* leftOut = nullptr);

// The world matrix of a transform: position, rotation, then scale.
glm::mat4 worldMatrix(const Transform& transform);

}  // namespace bc::desktop
