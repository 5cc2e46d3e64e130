#include "platform/ui/UiDrawOrder.h"

#include <algorithm>

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/Engine.h"
#include "platform/ui/UiRect.h"

namespace bc {

namespace {

bool underAnotherCanvas(const GameObject& object) {
    for (const GameObject* o = object.parent(); o; o = o->parent())
        if (o->getComponent<Canvas>()) return true;
    return false;
}

bool hasDisabledCanvas(const GameObject& object) {
    for (const Canvas* c : object.getComponents<Canvas>())
        if (!c->enabled()) return true;
    return false;
}

void collect(GameObject& object, const Canvas& root, std::vector<UiElement>& out) {
    if (!object.activeInHierarchy() || object.isPendingDestroy() || hasDisabledCanvas(object)) return;
    out.push_back(UiElement{&object, &root, UiRect::rectOf(object), CanvasGroup::alphaAt(object),
                            CanvasGroup::allowsInteraction(object), CanvasGroup::blocksRaycastsAt(object)});
    for (GameObject* child : object.children()) collect(*child, root, out);
}

}  // namespace

std::vector<UiElement> uiDrawOrder(const Engine& engine) {
    std::vector<Canvas*> roots;
    for (GameObject* o : engine.objects()) {
        if (!o->activeInHierarchy() || underAnotherCanvas(*o)) continue;
        Canvas* c = o->getComponent<Canvas>();
        if (c && c->enabled() && c->renderMode() == Canvas::RenderMode::ScreenSpace) roots.push_back(c);
    }
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder() < b->sortOrder(); });
    std::vector<UiElement> out;
    for (Canvas* c : roots) collect(c->gameObject(), *c, out);
    return out;
}

}  // namespace bc
