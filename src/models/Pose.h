#pragma once
// Poses of a model: each node's local translation, rotation and scale,
// sampled from clips, blended, and turned into the matrices a draw takes.
#include <vector>

#include "models/ModelData.h"

namespace bc::models {

struct LocalPose {
    std::vector<Vec3> translation;
    std::vector<Quat> rotation;
    std::vector<Vec3> scale;
};

LocalPose restPose(const Model& model);

// Sets the nodes the clip animates to their values at `time` (clamped to
// the clip); nodes it does not animate keep what the pose had.
void sampleClip(const Clip& clip, float time, LocalPose& pose);

// Moves `into` towards `from` by `weight` (0 keeps it, 1 takes `from`), on
// every node, or only on those `mask` marks.
void blendPose(LocalPose& into, const LocalPose& from, float weight, const std::vector<bool>* mask = nullptr);

// The nodes of the subtree under `root` (inclusive): the upper body is the
// subtree of the chest.
std::vector<bool> subtreeMask(const Model& model, int root);

std::vector<glm::mat4> worldMatrices(const Model& model, const LocalPose& pose);

// What the vertex shader multiplies by: world(node) * inverse bind, per
// palette entry.
void paletteMatrices(const Model& model, const std::vector<glm::mat4>& world, std::vector<glm::mat4>& out);

}  // namespace bc::models
