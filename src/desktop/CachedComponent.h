#pragma once
// One component of the scene the window reads every frame (the director,
// the minimap), kept by its object's handle: resolving it is a slot lookup,
// and the per-type list is walked again only when the object is gone or
// hidden (a new scene, or a scene without one).
#include "platform/Engine.h"

namespace bc::desktop {

template <class T>
class CachedComponent {
public:
    // The first T on an active object (or any, with includeInactive), as
    // Engine::findObjectOfType finds it.
    T* get(const Engine& engine, bool includeInactive = false) const {
        if (GameObject* o = engine.resolve(handle_); o && !o->isDestroyed() && (includeInactive || o->activeInHierarchy()))
            if (T* kept = o->getComponent<T>()) return kept;
        T* found = engine.findObjectOfType<T>(includeInactive);
        handle_ = found ? engine.handleOf(&found->gameObject()) : ObjectHandle{};
        return found;
    }

private:
    mutable ObjectHandle handle_;
};

}  // namespace bc::desktop
