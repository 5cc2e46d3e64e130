#include "City.h"

namespace bc::modelgen {

std::vector<Draft> buildCity() { return {}; }

}  // namespace bc::modelgen
