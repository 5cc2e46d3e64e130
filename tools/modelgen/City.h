#pragma once
#include <vector>

#include "Draft.h"

namespace bc::modelgen {

// The city: road markings and crossings, pavements with their kerbs,
// car-park bays and signs, street lamps, trees, hedges, the park's pieces,
// parked cars and the ice-cream van (CityStreet, CityGreen, CityVehicles).
std::vector<Draft> buildCity();

}  // namespace bc::modelgen
