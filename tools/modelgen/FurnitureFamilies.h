#pragma once
// The furniture family's parts, one file each: the rooms' furniture, the
// errands' small props, the shop's fittings and the gardens and the park.
#include <vector>

#include "Draft.h"

namespace bc::modelgen {

void addRoomFurniture(std::vector<Draft>& out);  // FurnitureRooms.cpp
void addKitchens(std::vector<Draft>& out);       // FurnitureKitchens.cpp
void addProps(std::vector<Draft>& out);          // FurnitureProps.cpp
void addShopFittings(std::vector<Draft>& out);   // FurnitureShop.cpp
void addGardenThings(std::vector<Draft>& out);   // FurnitureGarden.cpp

}  // namespace bc::modelgen
