#pragma once
// Furniture that the rooms lacked for a lived-in look: chairs at the
// tables, the TVs, the fridges, lamps, plants, the side table the tea is
// set down on. Each piece goes into the place or the switched group it
// belongs to, so it shows and hides with that room.
#include <string>
#include <vector>

#include "content/StageTable.h"

namespace bc::content {

struct Furnishing {
    std::string within;  // the object it is a child of, by name
    PropSpec piece;
};

std::vector<Furnishing> furnishings();

}  // namespace bc::content
