/*
 * Finds what a touch lands on by walking the draw order from front to back. The first element
 * under the point that catches touches ends the search, and its ancestors are then asked for a
 * button or toggle to press.
 */
#include "platform/ui/UiHitTest.h"


#include "platform/Reversed.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiDrawOrder.h"

namespace bc {

namespace {

// Below this a picture is not seen, and a finger goes through it (a faded
// out shade that is still active).
constexpr float kSeenAlpha = 0.01f;

Button* pressableButton(const GameObject& object) {
    for (Button* b : object.getComponents<Button>())
        if (b->isPressable()) return b;
    return nullptr;
}

Toggle* pressableToggle(const GameObject& object) {
    Toggle* t = object.getComponent<Toggle>();
    return t && t->isPressable() ? t : nullptr;
}

bool catchesTouch(const UiElement& e) {
    if (!e.blocksRaycasts) return false;
    if (pressableButton(*e.object) || pressableToggle(*e.object)) return true;
    const Image* image = e.object->getComponent<Image>();
    // The two alphas multiply: a picture at 0.1 in a group at 0.05 has 0.005, below the limit, and
    // lets the touch through.
    return image && image->enabled() && image->alpha() * e.alpha >= kSeenAlpha;
}

}  // namespace

UiHit uiHitAt(const Engine& engine, Vec2 screenPoint) { return uiHitAt(uiDrawOrder(engine), screenPoint); }

UiHit uiHitAt(const std::vector<UiElement>& elements, Vec2 screenPoint) {
    for (const UiElement& e : reversed(elements)) {
        if (!e.rect.contains(screenPoint) || !catchesTouch(e)) continue;
        UiHit hit{e.object};
        for (GameObject* o = e.object; o; o = o->parent()) {
            // The toggle is asked only when no button was found, so at most one of the two is set.
            if ((hit.button = pressableButton(*o)) || (hit.toggle = pressableToggle(*o))) break;
            // Checked after the root canvas's own object has had its turn, so the climb never
            // leaves the canvas.
            if (o == &e.canvas->gameObject()) break;
        }
        return hit;
    }
    return {};
}

Button* uiHitTest(const Engine& engine, Vec2 screenPoint) { return uiHitAt(engine, screenPoint).button; }

}  // namespace bc
