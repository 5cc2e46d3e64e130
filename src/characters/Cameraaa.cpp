/*
 * Orbits Target, reading its position anew each frame.
 */
#include "characters/Cameraaa.h"

#include "characters/CameraMotion.h"
#include "platform/Engine.h"

void Cameraaa::inspect(bc::FieldList& in) { in.ref("Target", Target); }

void Cameraaa::update() {
    // A deltaTime of 0.02 gives 0.4 degrees.
    if (Target) orbitAbout(transform(), Target->position(), 20.0f * engine().deltaTime());
}
