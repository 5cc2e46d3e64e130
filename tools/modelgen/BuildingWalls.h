#pragma once
#include <vector>

#include "Draft.h"

namespace bc::modelgen::buildings {

std::vector<Draft> buildWalls();   // BuildingWalls.cpp: the wall panels
std::vector<Draft> buildPieces();  // BuildingPieces.cpp: floors, roofs, doors, the lift, counters, signs
std::vector<Draft> buildBlocks();  // BuildingBlocks.cpp: the villa, the flats, the hospital

}  // namespace bc::modelgen::buildings
