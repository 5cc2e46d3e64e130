/*
 * Lists the marker's switch and icon for inspection, without its colour.
 */
#include "platform/MinimapMarker.h"

namespace bc {

void MinimapMarker::inspect(FieldList& in) {
    in.field("isActive", isActive_);
    in.sprite("icon", icon_);
}

}  // namespace bc
