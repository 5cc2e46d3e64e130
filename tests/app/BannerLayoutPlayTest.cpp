// The banners and the game's UI side by side, on every screen the bot
// comes to in the story and in stages 0-14: no HUD piece, button or label
// lies under the top banner, and no button or label of a panel lies under
// the medium rectangle. On the same screens the UI keeps clear of itself:
// no two shown buttons overlap, no button lies on the minimap, and no
// title is hidden under an opaque picture drawn after it.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "bot/AutoplayHands.h"
#include "bot/AutoplaySession.h"
#include "bot/AutoplayStage.h"
#include "bot/AutoplayStory.h"
#include "director/GameManager.h"
#include "frontend/vidmngr.h"
#include "launch/GameSetup.h"
#include "platform/Engine.h"
#include "platform/Minimap.h"
#include "platform/services/BannerLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiDrawOrder.h"

namespace bc {
namespace {

bool overlaps(const ScreenRect& a, const ScreenRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// What a player must see or press: buttons, toggles, labels with text, the map.
bool mustShow(const GameObject& o) {
    if (const auto* b = o.getComponent<Button>(); b && b->enabled()) return true;
    if (const auto* t = o.getComponent<Toggle>(); t && t->enabled()) return true;
    if (const auto* m = o.getComponent<Minimap>(); m && m->enabled()) return true;
    const auto* text = o.getComponent<Text>();
    return text && text->enabled() && !text->text().empty();
}

std::string pathOf(const GameObject& o) {
    return o.parent() ? pathOf(*o.parent()) + "/" + o.name() : o.name();
}

bool shownOnScreen(const UiElement& e) {
    return e.alpha >= 0.05f && e.canvas && e.canvas->renderMode() == Canvas::RenderMode::ScreenSpace;
}

bool pressable(const UiElement& e) {
    const auto* b = e.object->getComponent<Button>();
    return b && b->enabled() && b->interactable() && e.interactable && shownOnScreen(e);
}

// A board's or a screen's heading: a shown text named "...Title".
bool isTitle(const UiElement& e) {
    const auto* text = e.object->getComponent<Text>();
    const std::string& name = e.object->name();
    return text && text->enabled() && !text->text().empty() && shownOnScreen(e) && name.size() >= 5 &&
           name.compare(name.size() - 5, 5, "Title") == 0;
}

bool opaquePicture(const UiElement& e) {
    const auto* image = e.object->getComponent<Image>();
    return image && image->enabled() && shownOnScreen(e) && image->alpha() * e.alpha >= 0.99f;
}

bool contains(const ScreenRect& outer, const ScreenRect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

bool isWithin(const GameObject* o, const GameObject& root) {
    for (; o; o = o->parent())
        if (o == &root) return true;
    return false;
}

// Element i lies wholly under a later-drawn picture that takes the presses
// (a modal's backdrop, say), so the player neither sees nor reaches it.
bool hiddenBehind(const std::vector<UiElement>& order, std::size_t i) {
    for (std::size_t j = i + 1; j < order.size(); ++j) {
        const UiElement& e = order[j];
        const auto* image = e.object->getComponent<Image>();
        if (image && image->enabled() && e.blocksRaycasts && shownOnScreen(e) && !isWithin(e.object, *order[i].object) &&
            contains(e.rect, order[i].rect))
            return true;
    }
    return false;
}

class LayoutHands final : public WatchedHands {
public:
    explicit LayoutHands(Engine& engine) : WatchedHands(engine), engine_(engine) {}
    std::set<std::string> covered;
    std::set<std::string> clashes;

private:
    void afterFrame() override {
        if (++frame_ % 10 == 0) look();
    }
    void look() {
        auto* sdk = dynamic_cast<SimulatedAdsSdk*>(engine_.service<AdsSdk>());
        if (!sdk || sdk->fullScreenAd()) return;
        const std::vector<UiElement>& order = uiDrawOrder(engine_);
        lookAtBanners(*sdk, order);
        lookAtButtons(order);
        lookAtTitles(order);
    }
    void lookAtBanners(SimulatedAdsSdk& sdk, const std::vector<UiElement>& order) {
        const auto banners = sdk.bannersOnScreen();
        for (const UiElement& e : order) {
            if (!shownOnScreen(e) || !mustShow(*e.object)) continue;
            for (const auto& banner : banners)
                if (overlaps(e.rect, bannerRect(banner)))
                    covered.insert(here() + pathOf(*e.object) + " under the " +
                                   (banner.slot.kind == AdKind::Native ? "medium rectangle" : "top banner"));
        }
    }
    void lookAtButtons(const std::vector<UiElement>& order) {
        std::vector<const UiElement*> buttons, maps;
        for (std::size_t i = 0; i < order.size(); ++i) {
            const UiElement& e = order[i];
            if (pressable(e) && !hiddenBehind(order, i)) buttons.push_back(&e);
            const auto* m = e.object->getComponent<Minimap>();
            if (m && m->enabled() && shownOnScreen(e)) maps.push_back(&e);
        }
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            for (std::size_t j = i + 1; j < buttons.size(); ++j)
                if (overlaps(buttons[i]->rect, buttons[j]->rect))
                    clashes.insert(here() + pathOf(*buttons[i]->object) + " overlaps " + pathOf(*buttons[j]->object));
            for (const UiElement* map : maps)
                if (overlaps(buttons[i]->rect, map->rect))
                    clashes.insert(here() + pathOf(*buttons[i]->object) + " lies on the minimap");
        }
    }
    void lookAtTitles(const std::vector<UiElement>& order) {
        for (std::size_t i = 0; i < order.size(); ++i) {
            if (!isTitle(order[i])) continue;
            for (std::size_t j = i + 1; j < order.size(); ++j)
                if (opaquePicture(order[j]) && overlaps(order[i].rect, order[j].rect))
                    clashes.insert(here() + pathOf(*order[i].object) + " hidden under " + pathOf(*order[j].object));
        }
    }
    std::string here() const { return engine_.scenes().currentScene() + ": "; }
    Engine& engine_;
    int frame_ = 0;
};

TEST(BannerLayoutPlay, NoHudPieceButtonOrLabelLiesUnderABanner) {
    vidmngr::vid = false;
    GameManager::loadingCanvas = false;
    Engine engine;
    setUpGame(engine);
    LayoutHands hands(engine);
    std::ostringstream out;
    AutoplaySession session(engine, out, hands);
    EXPECT_TRUE(playStory(session, out).passed);
    for (int stage = 0; stage <= 14; ++stage) {
        engine.settings().setInt("Quest", stage);
        engine.loadSceneNow("Loading");
        EXPECT_TRUE(AutoplayStage::play(session, stage).succeeded()) << "stage " << stage;
    }
    for (const std::string& c : hands.covered) ADD_FAILURE() << c;
    for (const std::string& c : hands.clashes) ADD_FAILURE() << c;
}

}  // namespace
}  // namespace bc
