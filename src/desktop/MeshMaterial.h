#pragma once
// What the world shaders read of a model's mesh part: its material as a
// code (plain, paint the scene recolours, a light that glows), and whether
// any of it is see-through (drawn in the see-through pass).
#include <string>

#include "models/ModelData.h"

namespace bc::desktop {

inline float materialCode(const std::string& name) {
    if (name == "paint") return 1.0f;
    if (name == "light") return 2.0f;
    return 0.0f;
}

inline bool hasSeeThrough(const models::MeshPart& part) {
    for (const glm::vec4& c : part.colors)
        if (c.a < 0.999f) return true;
    return false;
}

}  // namespace bc::desktop
