#include "models/PropCast.h"

namespace bc::models {

std::span<const PropRole> cityRoles() { return {}; }

}  // namespace bc::models
