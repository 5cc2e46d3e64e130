#pragma once
// Motion helpers shared by the scene's camera rigs.
#include "platform/Math.h"
#include "platform/Transform.h"

// Swings the object about the vertical axis through `point` by `degrees`
// (clockwise seen from above for positive angles, like a heading), turning
// it by the same angle so that it keeps its view relative to the point.
inline void orbitAbout(bc::Transform& t, const bc::Vec3& point, float degrees) {
    bc::Quat turn = glm::angleAxis(glm::radians(degrees), bc::Vec3(0, 1, 0));
    t.setPosition(point + turn * (t.position() - point));
    t.setRotation(turn * t.rotation());
}
