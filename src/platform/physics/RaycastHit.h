#pragma once
#include "platform/Math.h"

namespace bc {

class Collider;

// The nearest solid collider a ray met. Transient: the collider pointer is
// valid for the current scene only.
struct RaycastHit {
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 0, 0};
    float distance = 0;
    Collider* collider = nullptr;
    bool mover = false;  // the collider moves with a rigid body, character motor or navigation agent
};

}  // namespace bc
