#pragma once
#include "Draft.h"

namespace bc::modelgen {

// The two family cars: a body in the shop's paint (material "paint"),
// windows, bumpers, lights, two doors hinged at their front edge and four
// wheels, each door and wheel a node of its own for the game to turn.
std::vector<Draft> buildCars();

}  // namespace bc::modelgen
