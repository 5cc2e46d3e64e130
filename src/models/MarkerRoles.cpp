#include "models/PropCast.h"

namespace bc::models {

namespace {

// The route arrows are boxes turned towards the next goal; drawn as the
// arrow stretched to their box, they point the way they turn, and pulse.
constexpr PropRole kMarkerRoles[] = {
    {"driving arrow (mesh)", "route_arrow", Fit::Box, false, true},
    {"the shared arrow", "route_arrow", Fit::Box, false, true},
};

}  // namespace

std::span<const PropRole> markerRoles() { return kMarkerRoles; }

}  // namespace bc::models
