#include "Furniture.h"

namespace bc::modelgen {

std::vector<Draft> buildFurniture() { return {}; }

}  // namespace bc::modelgen
