#pragma once
#include <vector>

#include "Draft.h"

namespace bc::modelgen {

std::vector<Draft> buildFurniture();

}  // namespace bc::modelgen
