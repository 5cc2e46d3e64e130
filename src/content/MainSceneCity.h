#pragma once
// The city between the places: its roads and what lines them.
#include <vector>

#include "content/StageTable.h"

namespace bc::content {

// Everything of the city, for the builder's "roads" root.
std::vector<PropSpec> cityProps();

}  // namespace bc::content
