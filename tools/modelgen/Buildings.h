/*
 * Declares the builder whose building drafts buildAllModels adds to the catalogue.
 */
#pragma once
#include <vector>

#include "Draft.h"

namespace bc::modelgen {

std::vector<Draft> buildBuildings();

}  // namespace bc::modelgen
