#pragma once
#include <vector>

#include "Draft.h"

namespace bc::modelgen {

// The rooms' furniture and the errands' props, each in its real size
// (one unit one metre), most built facing +Z with copies turned the way
// the rooms need them.
std::vector<Draft> buildFurniture();

}  // namespace bc::modelgen
