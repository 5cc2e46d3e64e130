/*
 * Finds nodes and clips by name and builds the box shown in place of a model.
 */
#include "models/ModelData.h"

namespace bc::models {

// The first match wins when names repeat; -1 means none, so test before indexing.
int Model::findNode(const std::string& nodeName) const {
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].name == nodeName) return static_cast<int>(i);
    return -1;
}

const Clip* Model::findClip(const std::string& clipName) const {
    for (const Clip& c : clips)
        if (c.name == clipName) return &c;
    return nullptr;
}

Model standInModel(const std::string& name, Vec3 size) {
    Model m;
    m.name = name;
    m.nodes.push_back(Node{"stand-in", -1, {}, Vec3(0), Quat(1, 0, 0, 0), Vec3(1), 0, -1});
    m.roots = {0};
    // One identity entry on the only node; every vertex binds to it with full weight.
    m.palette.push_back({0, glm::mat4(1.0f)});
    MeshPart box;
    const float w = size.x * 0.5f, d = size.z * 0.5f;
    // Bits 0, 1 and 2 of i choose the x, y and z side: corner 5 is (w, 0, d).
    for (int i = 0; i < 8; ++i)
        box.positions.push_back({(i & 1) ? w : -w, (i & 2) ? size.y : 0.0f, (i & 4) ? d : -d});
    box.indices = {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1, 2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3};
    box.colors.assign(8, glm::vec4(1.0f, 0.0f, 1.0f, 1.0f));
    box.joints.assign(8, glm::u8vec4(0));
    box.weights.assign(8, glm::vec4(1, 0, 0, 0));
    m.parts.push_back(std::move(box));
    m.boundsMin = {-w, 0, -d};
    m.boundsMax = {w, size.y, d};
    return m;
}

}  // namespace bc::models
