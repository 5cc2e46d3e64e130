#pragma once
#include <vector>

#include "platform/ui/UiElement.h"

namespace bc {

class Engine;

// Every object shown under an enabled screen-space root canvas, back to
// front: canvases by ascending sortOrder (creation order for ties), each
// tree depth-first in child order. Inactive objects and the subtrees of
// disabled canvases are left out. It is the engine's UI snapshot
// (UiSnapshot.h), built once until the UI changes.
const std::vector<UiElement>& uiDrawOrder(const Engine& engine);

}  // namespace bc
