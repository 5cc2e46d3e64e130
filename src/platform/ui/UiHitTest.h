#pragma once
#include <vector>

#include "platform/Math.h"
#include "platform/ui/UiElement.h"

namespace bc {

class Button;
class Engine;
class GameObject;
class Toggle;

// What a touch at a screen point lands on. The topmost shown element under
// the point that catches touches takes it: a pressable button or toggle, or
// a picture that can be seen (a panel's board, a shade, an icon). The touch
// then goes to the nearest pressable button or toggle at or above that
// element, as a press on a button's icon presses the button; a picture with
// none above it swallows the touch, so nothing behind a panel is pressed
// through it. Subtrees of canvas groups that do not block raycasts are
// passed through.
struct UiHit {
    GameObject* catcher = nullptr;  // null: the touch reaches the world
    Button* button = nullptr;
    Toggle* toggle = nullptr;
};

// Points are pixels of the 1280x720 reference screen, y down.
UiHit uiHitAt(const Engine& engine, Vec2 screenPoint);
// The same over elements in draw order (uiDrawOrder), for many points.
UiHit uiHitAt(const std::vector<UiElement>& elements, Vec2 screenPoint);

// The button a touch at the point presses, or nullptr.
Button* uiHitTest(const Engine& engine, Vec2 screenPoint);

}  // namespace bc
