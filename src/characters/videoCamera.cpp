/*
 * The turn comes first, so the climb uses the up direction of the new facing.
 */
#include "characters/videoCamera.h"

#include "platform/Engine.h"
#include "platform/Transform.h"

void videoCamera::inspect(bc::FieldList& in) { in.ref("target", target); }

void videoCamera::update() {
    if (!target) return;
    bc::Transform& t = transform();
    t.lookAt(target->position());
    t.translate(t.up() * engine().deltaTime());
}
