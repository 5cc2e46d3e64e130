/*
 * Decides whether an object is shown by walking from it up to its root, where one disabled canvas
 * is enough to hide it.
 */
#include "platform/ui/Canvas.h"

#include "platform/GameObject.h"

namespace bc {

void Canvas::inspect(FieldList& in) { in.field("sortOrder", sortOrder_); }

bool Canvas::isShown(const GameObject& object) {
    if (!object.activeInHierarchy()) return false;
    for (const GameObject* o = &object; o; o = o->parent())
        for (const Canvas* c : o->getComponents<Canvas>())
            if (!c->enabled()) return false;
    return true;
}

}  // namespace bc
