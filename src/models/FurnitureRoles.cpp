/*
 * Supplies an empty role list, so the furniture family matches no object.
 */
#include "models/PropCast.h"

namespace bc::models {

std::span<const PropRole> furnitureRoles() { return {}; }

}  // namespace bc::models
