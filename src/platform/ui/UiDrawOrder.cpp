/*
 * Passes on the snapshot's own element list, without copying it.
 */
#include "platform/ui/UiDrawOrder.h"

#include "platform/ui/UiSnapshot.h"

namespace bc {

const std::vector<UiElement>& uiDrawOrder(const Engine& engine) { return uiSnapshot(engine).elements(); }

}  // namespace bc
