#pragma once
// The city's models by family: the street (markings, pavements, car-park
// bays, signs, lamps), the green (trees, hedges, the park's pieces) and the
// vehicles that stand or roll in it. Static models: one node, one mesh.
#include <vector>

#include "Draft.h"
#include "Shapes.h"

namespace bc::modelgen {

std::vector<Draft> buildStreet();
std::vector<Draft> buildGreen();
std::vector<Draft> buildCityVehicles();

// A model of one unskinned node carrying one mesh.
Draft staticModel(const char* name);
// Paint in the model's one mesh: "plain" takes the vertex colour as it is,
// "paint" is tinted by the colour of the shape the model stands for, and
// "light" glows.
Paint inMesh(Draft& d, glm::vec4 colour, const char* material = "plain");
// A flat rectangle facing up at height `centre.y`: road paint and slab tops,
// whose sides nobody sees, in four corners instead of a box's 24.
void flatTop(const Paint& paint, Vec3 centre, float sizeX, float sizeZ);

}  // namespace bc::modelgen
