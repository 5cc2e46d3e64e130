/*
 * Turning to Target comes before the step, so the forward direction is this frame's; without a
 * Target the camera stays put.
 */
#include "characters/cameWork.h"

#include "platform/Engine.h"
#include "platform/Transform.h"

void cameWork::inspect(bc::FieldList& in) { in.ref("Target", Target); }

void cameWork::update() {
    if (!Target) return;
    bc::Transform& t = transform();
    t.lookAt(Target->position());
    float step = 0.3f * engine().deltaTime();
    t.translate(t.forward() * step);
    t.translate(t.right() * step);
    t.translate(-t.right() * step);
}
