/*
 * Without a Target the camera keeps the rotation it already has.
 */
#include "characters/sheCuts.h"

#include "platform/Transform.h"

void sheCuts::inspect(bc::FieldList& in) { in.ref("Target", Target); }

void sheCuts::start() {
    if (Target) transform().lookAt(Target->position());
}
