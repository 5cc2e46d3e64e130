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

std::vector<Draft> buildCity() {
    std::vector<Draft> all;
    for (auto family : {buildStreet(), buildGreen(), buildCityVehicles()})
        for (Draft& model : family) all.push_back(std::move(model));
    return all;
}

}  // namespace bc::modelgen
