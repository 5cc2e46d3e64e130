/*
 * Finds or adds a draft's materials and nodes; nodes point to their parents by index, which stays
 * valid as the list grows.
 */
#include "Draft.h"

namespace bc::modelgen {

DraftPrimitive& DraftMesh::primitive(const std::string& material) {
    for (DraftPrimitive& p : primitives)
        if (p.material == material) return p;
    // Growing the list can move its primitives, so a reference returned earlier must not be kept
    // across this.
    primitives.push_back(DraftPrimitive{material, {}, {}, {}, {}});
    return primitives.back();
}

int Draft::addNode(const std::string& nodeName, int parent, Vec3 translation) {
    DraftNode n;
    n.name = nodeName;
    n.parent = parent;
    n.translation = translation;
    nodes.push_back(n);
    return static_cast<int>(nodes.size()) - 1;
}

int Draft::findNode(const std::string& nodeName) const {
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].name == nodeName) return static_cast<int>(i);
    return -1;
}

Vec3 Draft::restPosition(int node) const {
    Vec3 p(0.0f);
    for (int n = node; n >= 0; n = nodes[n].parent) p += nodes[n].translation;
    return p;
}

}  // namespace bc::modelgen
