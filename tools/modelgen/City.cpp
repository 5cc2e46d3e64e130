/*
 * Joins the street, green and vehicle drafts into one list, and defines the helpers the street and
 * green draw with. staticModel comes first for any model, as inMesh looks in the mesh it adds.
 */
#include "City.h"

#include "CityParts.h"

namespace bc::modelgen {

Draft staticModel(const char* name) {
    Draft d;
    d.name = name;
    const int root = d.addNode(name, -1, Vec3(0.0f));
    d.nodes[root].mesh = 0;
    d.meshes.emplace_back();
    return d;
}

Paint inMesh(Draft& d, glm::vec4 colour, const char* material) { return {&d.meshes[0].primitive(material), colour, 0}; }

void flatTop(const Paint& paint, Vec3 centre, float sizeX, float sizeZ) {
    DraftPrimitive& p = *paint.into;
    // Indices count from the vertices already there, so many rectangles can share one primitive.
    const auto first = static_cast<std::uint32_t>(p.positions.size());
    // Wound as the top face of a box (Shapes.cpp), so it faces up.
    for (const glm::vec2 corner : {glm::vec2(-1, -1), glm::vec2(-1, 1), glm::vec2(1, 1), glm::vec2(1, -1)}) {
        // With both sizes zero the four corners fall on one point, which adds vertices but no
        // visible area.
        p.positions.push_back(centre + Vec3(corner.x * sizeX * 0.5f, 0, corner.y * sizeZ * 0.5f));
        p.colors.push_back(paint.color);
        p.joints.push_back(static_cast<std::uint8_t>(paint.joint));
    }
    p.indices.insert(p.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

std::vector<Draft> buildCity() {
    std::vector<Draft> all;
    for (auto family : {buildStreet(), buildGreen(), buildCityVehicles()})
        for (Draft& model : family) all.push_back(std::move(model));
    return all;
}

}  // namespace bc::modelgen
