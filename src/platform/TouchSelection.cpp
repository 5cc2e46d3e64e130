/*
 * Turns a screen point into a run of bound operations. at() casts a ray from the active camera and
 * climbs from the hit collider to a selection, on which select() then invokes the bindings. Each
 * change to the bindings ends in describe(), so the inspector's text stays in step with them.
 */
#include "platform/TouchSelection.h"

#include "platform/Camera.h"
#include "platform/physics/Collider.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"

namespace bc {

void TouchSelection::inspect(FieldList& in) { in.field("onSelect", onSelect_); }

void TouchSelection::bind(Component& target, std::string_view operation, std::optional<int> argument) {
    bindings_.push_back(OperationBinding::toOperation(target, operation, argument));
    describe();
}

void TouchSelection::bind(std::function<void()> action, std::string description) {
    bindings_.push_back(OperationBinding::toFunction(std::move(action), std::move(description)));
    describe();
}

void TouchSelection::clearBindings() {
    bindings_.clear();
    describe();
}

void TouchSelection::describe() { onSelect_ = OperationBinding::describe(bindings_); }

bool TouchSelection::isSelectable() const { return !bindings_.empty() && isActiveAndEnabled(); }

bool TouchSelection::select() {
    if (!isSelectable()) return false;
    // Runs a copy because a binding may call bind() or clearBindings() here, which would
    // invalidate the loop; such changes count from the next select().
    const std::vector<OperationBinding> run = bindings_;
    for (const OperationBinding& b : run) b.invoke();
    return true;
}

TouchSelection* TouchSelection::at(Engine& engine, Vec2 screenPoint) {
    const Camera* camera = Camera::activeCamera(engine);
    if (!camera) return nullptr;
    const Ray ray = camera->screenPointToRay(screenPoint);
    RaycastHit hit;
    if (!engine.physics().raycast(ray.origin, ray.direction, camera->farClip(), Physics::kAllLayers, &hit) ||
        !hit.collider)
        return nullptr;
    TouchSelection* selection = hit.collider->gameObject().getComponentInParent<TouchSelection>();
    // A disabled or unbound selection ends the search with nullptr, even if another sits higher
    // up.
    return selection && selection->isSelectable() ? selection : nullptr;
}

}  // namespace bc
