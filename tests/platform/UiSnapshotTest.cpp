// The UI snapshot is kept between changes: after every kind of change it
// must equal the UI worked out afresh from the objects, and with no change
// it must not be rebuilt.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiSnapshot.h"

namespace bc {
namespace {

// The screen's UI from scratch: every object, every parent walked again.
std::vector<UiElement> afresh(const Engine& engine) {
    // The walk starts at the parent, so a canvas does not count as being under itself. A canvas
    // nested in another is no root; its objects are collected through the outer one.
    auto underCanvas = [](const GameObject& o) {
        for (const GameObject* p = o.parent(); p; p = p->parent())
            if (p->getComponent<Canvas>()) return true;
        return false;
    };
    // Looks at each Canvas on the object, so one disabled canvas is enough to drop it.
    auto disabledCanvas = [](const GameObject& o) {
        for (const Canvas* c : o.getComponents<Canvas>())
            if (!c->enabled()) return true;
        return false;
    };
    std::vector<Canvas*> roots;
    for (GameObject* o : engine.objects()) {
        if (!o->activeInHierarchy() || underCanvas(*o)) continue;
        Canvas* c = o->getComponent<Canvas>();
        // Pending destruction is not tested here, because collect tests it for the root object as
        // well.
        if (c && c->enabled() && c->renderMode() == Canvas::RenderMode::ScreenSpace) roots.push_back(c);
    }
    // Lower orders come first, so what is drawn on top comes last. The sort must be stable:
    // canvases of equal order keep the engine's object order.
    std::stable_sort(roots.begin(), roots.end(), [](auto* a, auto* b) { return a->sortOrder() < b->sortOrder(); });
    std::vector<UiElement> out;
    // The lambda calls itself by name, which needs a std::function, as an auto variable cannot be
    // used in its own initialiser.
    std::function<void(GameObject&, const Canvas&)> collect = [&](GameObject& o, const Canvas& root) {
        // Returning here leaves out the whole subtree, not just this object.
        if (!o.activeInHierarchy() || o.isPendingDestroy() || disabledCanvas(o)) return;
        // The parent is added before its children and siblings follow in child order, so the list
        // runs from back to front.
        out.push_back({&o, &root, UiRect::rectOf(o), CanvasGroup::alphaAt(o), CanvasGroup::allowsInteraction(o),
                       CanvasGroup::blocksRaycastsAt(o)});
        for (GameObject* child : o.children()) collect(*child, root);
    };
    for (Canvas* c : roots) collect(c->gameObject(), *c);
    return out;
}

void expectSame(const std::vector<UiElement>& kept, const std::vector<UiElement>& fresh, const std::string& after) {
    // The loop indexes both lists, so the sizes must agree first. ASSERT leaves only this
    // function; the caller goes on to its next change.
    ASSERT_EQ(kept.size(), fresh.size()) << "after " << after;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        SCOPED_TRACE("after " + after + ", element " + fresh[i].object->name());
        EXPECT_EQ(kept[i].object, fresh[i].object);
        EXPECT_EQ(kept[i].canvas, fresh[i].canvas);
        EXPECT_EQ(kept[i].rect, fresh[i].rect);
        // Alpha may differ by float rounding, so it is compared within a few units in the last
        // place; the other fields must match exactly.
        EXPECT_FLOAT_EQ(kept[i].alpha, fresh[i].alpha);
        EXPECT_EQ(kept[i].interactable, fresh[i].interactable);
        EXPECT_EQ(kept[i].blocksRaycasts, fresh[i].blocksRaycasts);
    }
}

// Two canvases, each with a child. The initialisers run from top to bottom, so an object must be
// declared before its components and children.
struct UiSnapshotTest : ::testing::Test {
    Engine engine;
    GameObject& hud = engine.createObject("Hud");
    Canvas& hudCanvas = hud.addComponent<Canvas>();
    GameObject& panel = engine.createObject("Panel", &hud);
    UiRect& panelRect = panel.addComponent<UiRect>();
    CanvasGroup& panelGroup = panel.addComponent<CanvasGroup>();
    GameObject& button = engine.createObject("Button", &panel);
    GameObject& popup = engine.createObject("Popup");
    Canvas& popupCanvas = popup.addComponent<Canvas>();
    GameObject& shade = engine.createObject("Shade", &popup);

    // Gives each kind of element value something to show: a half faded panel, an offset button and
    // a shade that lets touches through.
    UiSnapshotTest() {
        panelRect.setSize({400, 200});
        button.addComponent<UiRect>().setPosition({10, 20});
        panelGroup.setAlpha(0.5f);
        shade.addComponent<CanvasGroup>().setBlocksRaycasts(false);
        popupCanvas.setSortOrder(-1);
    }
};

TEST_F(UiSnapshotTest, EqualsTheUiWorkedOutAfreshAfterEveryKindOfChange) {
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    // Filled by the "a new object" change and used by the one after it, so those two must keep
    // their order.
    GameObject* added = nullptr;
    // The changes add up rather than start afresh. Button moves to Shade before Panel is
    // destroyed, so it outlives Panel. The destruction is compared twice, once while Panel is only
    // marked and once after the step.
    const Change changes[] = {
        {"nothing", [] {}},
        {"a fade", [&] { panelGroup.setAlpha(0.25f); }},
        {"a lock", [&] { panelGroup.setInteractable(false); }},
        {"a layout", [&] { panelRect.setPosition({-30, 40}); }},
        {"a sort order", [&] { popupCanvas.setSortOrder(5); }},
        {"hiding", [&] { panel.setActive(false); }},
        {"showing", [&] { panel.setActive(true); }},
        {"a disabled canvas", [&] { hudCanvas.setEnabled(false); }},
        {"an enabled canvas", [&] { hudCanvas.setEnabled(true); }},
        {"a new object", [&] { added = &engine.createObject("Added", &shade); }},
        {"a new rectangle", [&] { added->addComponent<UiRect>().setSize({5, 5}); }},
        {"a re-parent", [&] { button.setParent(&shade, false); }},
        {"a destruction", [&] { engine.destroy(&panel); }},
        {"the end of the frame", [&] { engine.step(); }},
    };
    for (const Change& change : changes) {
        change.make();
        // The snapshot is read after each change, so the next change always meets one that is
        // already built. A change that fails to make it stale shows up here under its own name.
        expectSame(uiSnapshot(engine).elements(), afresh(engine), change.what);
    }
    EXPECT_EQ(uiSnapshot(engine).elementOf(button)->object, &button);
    EXPECT_EQ(uiSnapshot(engine).elementOf(panel), nullptr);
}

TEST_F(UiSnapshotTest, IsBuiltOnceWhileNothingChanges) {
    // The first call takes in all the constructor's changes, so the count read here is the base
    // for the checks below.
    const std::uint64_t first = uiSnapshot(engine).builds();
    uiSnapshot(engine);
    engine.step();
    engine.step();
    EXPECT_EQ(uiSnapshot(engine).builds(), first) << "frames alone change nothing on the screen";
    // The constructor already set 0.5, so this writes an equal value.
    panelGroup.setAlpha(0.5f);
    EXPECT_EQ(uiSnapshot(engine).builds(), first) << "the same alpha again is no change";
    panelGroup.setAlpha(0.1f);
    // Exactly one more build: the change is noticed, and it does not cause several.
    EXPECT_EQ(uiSnapshot(engine).builds(), first + 1);
}

}  // namespace
}  // namespace bc
