#pragma once
// glTF is right-handed (+Y up, a model faces +Z, its right hand at -X); the
// engine is left-handed with +X to the right. Mirroring X converts either
// way, so the loader and the generator share these.
#include <vector>

#include "models/ModelData.h"

namespace bc::models {

inline Vec3 mirror(Vec3 v) { return {-v.x, v.y, v.z}; }
inline Quat mirror(Quat q) { return {q.w, q.x, -q.y, -q.z}; }
inline glm::mat4 mirror(const glm::mat4& m) {
    const glm::mat4 s = glm::scale(glm::mat4(1.0f), Vec3(-1, 1, 1));
    return s * m * s;
}

glm::mat4 composeTrs(Vec3 t, Quat r, Vec3 s);
void decompose(const glm::mat4& m, Vec3& t, Quat& r, Vec3& s);

// Each node's world matrix (model space) in the rest pose.
std::vector<glm::mat4> restWorldMatrices(const Model& model);

}  // namespace bc::models
