#pragma once
#include "Draft.h"

namespace bc::modelgen {

// Every model of the game's catalogue, built.
std::vector<Draft> buildAllModels();

}  // namespace bc::modelgen
