#include "Catalogue.h"

#include "Animals.h"
#include "Cars.h"
#include "People.h"

namespace bc::modelgen {

std::vector<Draft> buildAllModels() {
    std::vector<Draft> all = buildPeople();
    all.push_back(buildDog());
    for (Draft& car : buildCars()) all.push_back(std::move(car));
    return all;
}

}  // namespace bc::modelgen
