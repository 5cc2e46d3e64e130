#include "models/PropCast.h"

namespace bc::models {

std::span<const PropRole> buildingRoles() { return {}; }

}  // namespace bc::models
