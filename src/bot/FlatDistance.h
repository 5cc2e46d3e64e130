#pragma once
// Distances on the ground plane: the bot steers over the floor, so height
// differences (a step, a seat, the car's roof) never count.
#include "platform/Math.h"

namespace bc {

inline float flatDistance(Vec3 a, Vec3 b) { return glm::length(Vec2(a.x - b.x, a.z - b.z)); }

}  // namespace bc
