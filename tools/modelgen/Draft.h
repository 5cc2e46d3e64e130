#pragma once
// A model being built, in glTF's own space (right-handed, +Y up, facing
// +Z, the model's right hand at -X), before it is written as a .glb.
#include <cstdint>
#include <string>
#include <vector>

#include "models/ModelData.h"

namespace bc::modelgen {

// Triangles of one material; each vertex bound to one joint (rigid
// parts, the toy look) given as an index into the draft's skin, or to
// nothing for the meshes of unskinned nodes.
struct DraftPrimitive {
    std::string material = "plain";
    std::vector<Vec3> positions;
    std::vector<glm::vec4> colors;
    std::vector<std::uint8_t> joints;
    std::vector<std::uint32_t> indices;
};

struct DraftMesh {
    std::vector<DraftPrimitive> primitives;
    DraftPrimitive& primitive(const std::string& material);
};

struct DraftNode {
    std::string name;
    int parent = -1;
    Vec3 translation{0.0f};
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    int mesh = -1;
    bool skinned = false;
};

struct DraftChannel {
    int node = -1;
    models::Path path = models::Path::Rotation;
    models::Interpolation interpolation = models::Interpolation::Linear;
    std::vector<float> times;
    std::vector<glm::vec4> values;
};

struct DraftClip {
    std::string name;
    std::vector<DraftChannel> channels;
};

struct Draft {
    std::string name;
    std::vector<DraftNode> nodes;
    std::vector<DraftMesh> meshes;
    std::vector<int> skinJoints;  // node indices; empty: no skin
    std::vector<DraftClip> clips;

    int addNode(const std::string& nodeName, int parent, Vec3 translation);
    int findNode(const std::string& nodeName) const;
    // World position of a node in the rest pose (rotations are identity
    // in every rest pose built here).
    Vec3 restPosition(int node) const;
};

}  // namespace bc::modelgen
