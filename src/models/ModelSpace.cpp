/*
 * Converts between separate translation, rotation and scale and a single matrix, and places a
 * model's nodes in model space by multiplying each local matrix onto its parent's.
 */
#include "models/ModelSpace.h"

#include <glm/gtc/matrix_transform.hpp>

namespace bc::models {

glm::mat4 composeTrs(Vec3 t, Quat r, Vec3 s) {
    return glm::scale(glm::translate(glm::mat4(1.0f), t) * glm::mat4_cast(r), s);
}

void decompose(const glm::mat4& m, Vec3& t, Quat& r, Vec3& s) {
    t = Vec3(m[3]);
    s = Vec3(glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2])));
    glm::mat3 rotation(Vec3(m[0]) / (s.x > 0 ? s.x : 1), Vec3(m[1]) / (s.y > 0 ? s.y : 1), Vec3(m[2]) / (s.z > 0 ? s.z : 1));
    // A mirrored basis has no quaternion, so the flip moves into X scale, whichever axis had it:
    // scale (1, -2, 1) comes back as (-1, 2, 1) with a half turn about Z.
    if (glm::determinant(rotation) < 0) {
        s.x = -s.x;
        rotation[0] = -rotation[0];
    }
    r = glm::normalize(glm::quat_cast(rotation));
}

std::vector<glm::mat4> restWorldMatrices(const Model& model) {
    std::vector<glm::mat4> world(model.nodes.size(), glm::mat4(1.0f));
    std::vector<int> stack(model.roots.rbegin(), model.roots.rend());
    while (!stack.empty()) {
        const int n = stack.back();
        stack.pop_back();
        const Node& node = model.nodes[n];
        const glm::mat4 local = composeTrs(node.translation, node.rotation, node.scale);
        // Children are pushed only after this, so the parent's matrix is ready.
        world[n] = node.parent >= 0 ? world[node.parent] * local : local;
        for (int c : node.children) stack.push_back(c);
    }
    return world;
}

}  // namespace bc::models
