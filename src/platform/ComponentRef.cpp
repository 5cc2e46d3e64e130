/*
 * Turns a component into an object handle plus a class, and looks the pair up again on demand.
 */
#include "platform/ComponentRef.h"

#include "platform/Engine.h"

namespace bc {

ComponentRef::ComponentRef(const Component& component)
    : object_(component.engine().handleOf(&component.gameObject())), type_(&component.type()) {}

Component* ComponentRef::get(const Engine& engine) const {
    if (!type_) return nullptr;
    const GameObject* object = engine.resolve(object_);
    if (!object || object->isDestroyed()) return nullptr;
    // The class must match exactly, so a component of a derived class is passed over.
    for (const auto& c : object->components())
        if (!c->isDestroyed() && &c->type() == type_) return c.get();
    return nullptr;
}

}  // namespace bc
