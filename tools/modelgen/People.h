#pragma once
#include "Draft.h"

namespace bc::modelgen {

// Every person of the catalogue, built on the humanoid rig with their
// own proportions, face, hair and clothes.
std::vector<Draft> buildPeople();

}  // namespace bc::modelgen
