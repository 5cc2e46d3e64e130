/*
 * Combines the settings of the enabled groups from an object up to its root; one shared walk
 * serves the three queries, each passing a callback that says whether to go on.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/GameObject.h"

namespace bc {

namespace {
// Calls fn for every enabled group at or above the object; stops when fn
// returns false.
template <class Fn>
void forEachGroup(const GameObject& object, Fn fn) {
    for (const GameObject* o = &object; o; o = o->parent())
        for (const CanvasGroup* g : o->getComponents<CanvasGroup>())
            if (g->enabled() && !fn(*g)) return;
}
}  // namespace

void CanvasGroup::inspect(FieldList& in) {
    in.field("alpha", alpha_);
    in.field("interactable", interactable_);
    in.field("blocksRaycasts", blocksRaycasts_);
}

float CanvasGroup::alphaAt(const GameObject& object) {
    float alpha = 1.0f;
    forEachGroup(object, [&](const CanvasGroup& g) {
        // Two groups at 0.5 give 0.25; with no enabled group the result stays 1.
        alpha *= g.alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::allowsInteraction(const GameObject& object) {
    bool allowed = true;
    // The assigned value is also the callback's result, so the first false ends the walk and no
    // group higher up can overwrite it.
    forEachGroup(object, [&](const CanvasGroup& g) { return allowed = g.interactable(); });
    return allowed;
}

bool CanvasGroup::blocksRaycastsAt(const GameObject& object) {
    bool blocks = true;
    forEachGroup(object, [&](const CanvasGroup& g) { return blocks = g.blocksRaycasts(); });
    return blocks;
}

}  // namespace bc
