#pragma once
#include "platform/Math.h"

namespace bc {

class Button;
class Engine;

// The topmost pressable button whose rectangle contains the point (pixels
// of the 1280x720 reference screen, y down), or nullptr. Subtrees of canvas
// groups that do not block raycasts are passed through.
Button* uiHitTest(const Engine& engine, Vec2 screenPoint);

}  // namespace bc
