/*
 * Flattens the active screen-space canvas trees into one list, parents before their children, with
 * an index from object to list position. uiSnapshot() takes the engine's stored snapshot and calls
 * refresh(), which rebuilds only when the engine's UI epoch has moved. build() picks and sorts the
 * root canvases, then collect() walks down from each one. Every call receives the parent's
 * finished element, so rectangle, alpha and locks combine one level at a time. A pointer from
 * elementOf() lasts only until the next rebuild.
 */
#include "platform/ui/UiSnapshot.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiRect.h"

namespace bc {

namespace {

// The walk starts at the parent, so the object's own canvas does not count.
bool underAnotherCanvas(const GameObject& object) {
    for (const GameObject* o = object.parent(); o; o = o->parent())
        if (o->getComponent<Canvas>()) return true;
    return false;
}

// One disabled canvas is enough, even beside enabled ones. Both callers then skip the object
// together with everything below it.
bool hasDisabledCanvas(const GameObject& object) {
    for (const Canvas* c : object.getComponents<Canvas>())
        if (!c->enabled()) return true;
    return false;
}

// The object's own enabled groups, as CanvasGroup::alphaAt and the locks
// see them one level at a time.
struct OwnGroups {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

// Without an enabled group the result is neutral: alpha 1 and no locks. Two enabled groups of
// alpha 0.5 give 0.25, and one group that refuses interaction outweighs the others.
OwnGroups ownGroups(const GameObject& object) {
    OwnGroups own;
    for (const CanvasGroup* g : object.getComponents<CanvasGroup>()) {
        if (!g->enabled()) continue;
        own.alpha *= g->alpha();
        own.interactable = own.interactable && g->interactable();
        own.blocksRaycasts = own.blocksRaycasts && g->blocksRaycasts();
    }
    return own;
}

}  // namespace

const UiElement* UiSnapshot::elementOf(const GameObject& object) const {
    auto it = index_.find(&object);
    return it == index_.end() ? nullptr : &elements_[it->second];
}

void UiSnapshot::refresh(const Engine& engine) {
    // built_ is tested as well because epoch_ starts at 0: an engine whose epoch is still 0 would
    // otherwise pass for already built.
    if (built_ && epoch_ == engine.uiEpoch()) return;
    build(engine);
    epoch_ = engine.uiEpoch();
    built_ = true;
    ++builds_;
}

void UiSnapshot::build(const Engine& engine) {
    elements_.clear();
    index_.clear();
    // Root canvases: the first canvas of an active object under no other
    // canvas, enabled and on the screen; by sortOrder, creation order for ties.
    std::vector<Canvas*> roots;
    for (Canvas* c : engine.findObjectsOfType<Canvas>()) {
        GameObject& o = c->gameObject();
        if (o.getComponent<Canvas>() != c || underAnotherCanvas(o)) continue;
        if (c->enabled() && c->renderMode() == Canvas::RenderMode::ScreenSpace) roots.push_back(c);
    }
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder() < b->sortOrder(); });
    for (Canvas* c : roots) {
        GameObject& root = c->gameObject();
        if (root.isPendingDestroy() || hasDisabledCanvas(root)) continue;
        // The root starts from what lies above it; each child then from its parent.
        const UiElement top{&root, c, UiRect::rectOf(root), CanvasGroup::alphaAt(root),
                            CanvasGroup::allowsInteraction(root), CanvasGroup::blocksRaycastsAt(root)};
        // The index keeps positions, not pointers, because a growing vector may move its elements.
        // The size is read before the push, so it is the new element's position.
        index_.emplace(&root, elements_.size());
        elements_.push_back(top);
        for (GameObject* child : root.children()) collect(*child, top);
    }
}

void UiSnapshot::collect(GameObject& object, const UiElement& parent) {
    if (!object.activeInHierarchy() || object.isPendingDestroy() || hasDisabledCanvas(object)) return;
    const OwnGroups own = ownGroups(object);
    const UiRect* rect = object.getComponent<UiRect>();
    // A local copy is handed to the children: a reference into elements_ could dangle once the
    // recursion adds more.
    const UiElement element{&object,
                            parent.canvas,
                            rect ? rect->screenRectIn(parent.rect) : parent.rect,
                            own.alpha * parent.alpha,
                            own.interactable && parent.interactable,
                            own.blocksRaycasts && parent.blocksRaycasts};
    index_.emplace(&object, elements_.size());
    elements_.push_back(element);
    for (GameObject* child : object.children()) collect(*child, element);
}

const UiSnapshot& uiSnapshot(const Engine& engine) {
    UiSnapshot& snapshot = engine.uiSnapshotStore();
    snapshot.refresh(engine);
    return snapshot;
}

}  // namespace bc
