#pragma once
// What the buildings add to the places beyond their walls: a roof over
// each house and block, the floors that differ by room, and the signs on
// the shopping centre's front. All of it is flat or high: planes, which
// nothing collides with and no camera's sight line is checked against,
// and the signs above the doors.
#include <vector>

#include "content/StageTable.h"

namespace bc::content {

std::vector<PropSpec> buildingDressing();

}  // namespace bc::content
