#pragma once
#include "platform/ui/ScreenRect.h"

namespace bc {

class Canvas;
class GameObject;

// One shown object of a screen-space UI tree, as the front-end draws it and
// the hit test sees it.
struct UiElement {
    GameObject* object = nullptr;
    const Canvas* canvas = nullptr;  // the root canvas it is drawn with
    ScreenRect rect;                 // UiRect::rectOf(object)
    float alpha = 1.0f;              // CanvasGroup::alphaAt(object)
    bool interactable = true;        // CanvasGroup::allowsInteraction(object)
    bool blocksRaycasts = true;      // CanvasGroup::blocksRaycastsAt(object)
};

}  // namespace bc
