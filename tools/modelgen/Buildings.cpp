#include "Buildings.h"

namespace bc::modelgen {

std::vector<Draft> buildBuildings() { return {}; }

}  // namespace bc::modelgen
