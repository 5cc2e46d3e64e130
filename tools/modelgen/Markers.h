#pragma once
#include <vector>

#include "Draft.h"

namespace bc::modelgen {

// The route's signs that show the player the way: the arrow that points at
// the next goal, a chunky shaft and head facing +Z, its upper layer in the
// shape's own colour (material "paint") on a darker rim, so it reads from
// above and from behind alike.
std::vector<Draft> buildMarkers();

// The names the game's tables use for them.
inline constexpr const char* kRouteArrow = "route_arrow";

}  // namespace bc::modelgen
