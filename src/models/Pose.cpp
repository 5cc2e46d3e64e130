/*
 * Turns animation clips into skinning matrices. A pose starts from the rest pose, so that nodes
 * without a channel hold sensible values; clips are then sampled over it and poses blended, all in
 * local space. The node tree is walked to get world matrices, and these are joined with the
 * inverse binds into the palette. Poses are indexed by node, in the order of the model's nodes.
 */
#include "models/Pose.h"

#include <algorithm>

#include "models/ModelSpace.h"

namespace bc::models {
namespace {

// The key pair around `time` and how far between them it lies.
std::pair<std::size_t, float> keyAt(const std::vector<float>& times, float time) {
    if (times.size() < 2 || time <= times.front()) return {0, 0.0f};
    if (time >= times.back()) return {times.size() - 1, 0.0f};
    const auto upper = std::upper_bound(times.begin(), times.end(), time);
    // The two clamps above leave a time strictly inside the range, so k and k + 1 are both valid.
    // With keys at 0, 1 and 3, time 2 gives k = 1 and a fraction of 0.5.
    const std::size_t k = static_cast<std::size_t>(upper - times.begin()) - 1;
    const float span = times[k + 1] - times[k];
    return {k, span > 0 ? (time - times[k]) / span : 0.0f};
}

glm::vec4 valueAt(const Channel& c, float time) {
    auto [k, f] = keyAt(c.times, time);
    if (c.interpolation == Interpolation::Step || f == 0.0f || k + 1 >= c.values.size()) return c.values[k];
    const glm::vec4 a = c.values[k], b = c.values[k + 1];
    if (c.path != Path::Rotation) return glm::mix(a, b, f);
    // Channel values hold x, y, z, w, while the quaternion constructor takes w first.
    const Quat q = glm::slerp(Quat(a.w, a.x, a.y, a.z), Quat(b.w, b.x, b.y, b.z), f);
    return {q.x, q.y, q.z, q.w};
}

}  // namespace

LocalPose restPose(const Model& model) {
    LocalPose p;
    for (const Node& n : model.nodes) {
        p.translation.push_back(n.translation);
        p.rotation.push_back(n.rotation);
        p.scale.push_back(n.scale);
    }
    return p;
}

void sampleClip(const Clip& clip, float time, LocalPose& pose) {
    for (const Channel& c : clip.channels) {
        // A channel without values, or whose node lies outside the pose, is skipped, since valueAt
        // reads at least one value.
        if (c.values.empty() || c.node < 0 || static_cast<std::size_t>(c.node) >= pose.rotation.size()) continue;
        const glm::vec4 v = valueAt(c, time);
        switch (c.path) {
            case Path::Translation: pose.translation[c.node] = Vec3(v); break;
            case Path::Rotation: pose.rotation[c.node] = glm::normalize(Quat(v.w, v.x, v.y, v.z)); break;
            case Path::Scale: pose.scale[c.node] = Vec3(v); break;
        }
    }
}

void blendPose(LocalPose& into, const LocalPose& from, float weight, const std::vector<bool>* mask) {
    if (weight <= 0.0f) return;
    weight = std::min(weight, 1.0f);
    for (std::size_t n = 0; n < into.rotation.size() && n < from.rotation.size(); ++n) {
        // A node past the end of the mask counts as unmarked.
        if (mask && (n >= mask->size() || !(*mask)[n])) continue;
        into.translation[n] = glm::mix(into.translation[n], from.translation[n], weight);
        into.rotation[n] = glm::slerp(into.rotation[n], from.rotation[n], weight);
        into.scale[n] = glm::mix(into.scale[n], from.scale[n], weight);
    }
}

// A root out of range gives a mask with nothing marked, and a blend through it changes nothing.
std::vector<bool> subtreeMask(const Model& model, int root) {
    std::vector<bool> mask(model.nodes.size(), false);
    if (root < 0 || static_cast<std::size_t>(root) >= model.nodes.size()) return mask;
    std::vector<int> stack{root};
    while (!stack.empty()) {
        const int n = stack.back();
        stack.pop_back();
        mask[n] = true;
        for (int c : model.nodes[n].children) stack.push_back(c);
    }
    return mask;
}

// The pose needs an entry for every node reached. Parents are finished before their children are
// pushed; nodes not reachable from the roots keep the identity.
std::vector<glm::mat4> worldMatrices(const Model& model, const LocalPose& pose) {
    std::vector<glm::mat4> world(model.nodes.size(), glm::mat4(1.0f));
    std::vector<int> stack(model.roots.rbegin(), model.roots.rend());
    while (!stack.empty()) {
        const int n = stack.back();
        stack.pop_back();
        const glm::mat4 local = composeTrs(pose.translation[n], pose.rotation[n], pose.scale[n]);
        const int parent = model.nodes[n].parent;
        world[n] = parent >= 0 ? world[parent] * local : local;
        for (int c : model.nodes[n].children) stack.push_back(c);
    }
    return world;
}

void paletteMatrices(const Model& model, const std::vector<glm::mat4>& world, std::vector<glm::mat4>& out) {
    out.resize(model.palette.size());
    // The inverse bind applies first, taking a vertex into the joint's own space, and the node's
    // world matrix then carries it to the posed place.
    for (std::size_t i = 0; i < model.palette.size(); ++i)
        out[i] = world[model.palette[i].node] * model.palette[i].inverseBind;
}

}  // namespace bc::models
