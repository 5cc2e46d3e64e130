/*
 * Gathers the furniture families' models into one list, in the order called here.
 */
#include "Furniture.h"

#include "FurnitureFamilies.h"

namespace bc::modelgen {

std::vector<Draft> buildFurniture() {
    std::vector<Draft> all;
    addRoomFurniture(all);
    addKitchens(all);
    addProps(all);
    addShopFittings(all);
    addGardenThings(all);
    return all;
}

}  // namespace bc::modelgen
