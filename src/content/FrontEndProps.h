#pragma once
// The 3D set pieces behind the front-end screens: flat-shaded primitives in
// plain material colours, and the cameras that look at them.
#include <string>

#include "platform/Material.h"
#include "platform/Math.h"
#include "platform/MeshRenderer.h"

namespace bc {

class Engine;
class GameObject;

namespace props {

MaterialRef material(const std::string& name, Color colour);
GameObject& shape(Engine& e, const std::string& name, MeshRenderer::Shape s, Vec3 at, Vec3 scale,
                  const MaterialRef& m, GameObject* parent = nullptr);
// A camera at `at` looking at `target`.
GameObject& camera(Engine& e, const std::string& name, Vec3 at, Vec3 target, float depth = 0);
// A family of a wife and a husband side by side, as capsules: the pair on
// show on the selection screen and in the menu's backdrop.
GameObject& family(Engine& e, const std::string& name, Vec3 at, Color wife, Color husband);
// A car body on four wheels, painted with `body`.
GameObject& car(Engine& e, const std::string& name, Vec3 at, const MaterialRef& body);
// Ground, a house with a roof and two trees: the menu's backdrop.
void neighbourhood(Engine& e);

}  // namespace props
}  // namespace bc
