/*
 * Gathers the drafts of each family into one list, people first.
 */
#include "Catalogue.h"

#include "Animals.h"
#include "Buildings.h"
#include "Cars.h"
#include "City.h"
#include "Furniture.h"
#include "Markers.h"
#include "People.h"

namespace bc::modelgen {

std::vector<Draft> buildAllModels() {
    std::vector<Draft> all = buildPeople();
    all.push_back(buildDog());
    // Copied by value because a braced list's elements are const and couldn't be moved from.
    for (auto family : {buildCars(), buildBuildings(), buildFurniture(), buildCity(), buildMarkers()})
        for (Draft& model : family) all.push_back(std::move(model));
    return all;
}

}  // namespace bc::modelgen
