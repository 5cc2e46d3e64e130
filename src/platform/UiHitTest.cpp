/*
 * Walks the draw order backwards, so the element drawn last answers first.
 */
#include "platform/UiHitTest.h"

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/UiDrawOrder.h"

namespace bc {

Button* uiHitTest(const Engine& engine, Vec2 screenPoint) {
    const std::vector<UiElement> elements = uiDrawOrder(engine);
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        if (!it->blocksRaycasts || !it->rect.contains(screenPoint)) continue;
        // An element with no pressable button does not end the search, so a button beneath it can
        // still be found.
        for (Button* b : it->object->getComponents<Button>())
            if (b->isPressable()) return b;
    }
    return nullptr;
}

}  // namespace bc
