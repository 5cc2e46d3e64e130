#include "Buildings.h"

#include "BuildingWalls.h"

namespace bc::modelgen {

std::vector<Draft> buildBuildings() {
    std::vector<Draft> all;
    for (auto family : {buildings::buildWalls(), buildings::buildPieces(), buildings::buildBlocks()})
        for (Draft& model : family) all.push_back(std::move(model));
    return all;
}

}  // namespace bc::modelgen
