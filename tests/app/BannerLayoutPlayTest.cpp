// The banners and the game's UI side by side, on every screen the bot
// comes to in the story and in stages 0-14: no HUD piece, button or label
// lies under the top banner, and no button or label of a panel lies under
// the medium rectangle.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <sstream>
#include <string>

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

class LayoutHands final : public WatchedHands {
public:
    explicit LayoutHands(Engine& engine) : WatchedHands(engine), engine_(engine) {}
    std::set<std::string> covered;

private:
    void afterFrame() override {
        if (++frame_ % 10 == 0) look();
    }
    void look() {
        auto* sdk = dynamic_cast<SimulatedAdsSdk*>(engine_.service<AdsSdk>());
        if (!sdk || sdk->fullScreenAd()) return;
        const auto banners = sdk->bannersOnScreen();
        if (banners.empty()) return;
        for (const UiElement& e : uiDrawOrder(engine_)) {
            if (e.alpha < 0.05f || !e.canvas || e.canvas->renderMode() != Canvas::RenderMode::ScreenSpace) continue;
            if (!mustShow(*e.object)) continue;
            for (const auto& banner : banners)
                if (overlaps(e.rect, bannerRect(banner)))
                    covered.insert(engine_.scenes().currentScene() + ": " + pathOf(*e.object) + " under the " +
                                   (banner.slot.kind == AdKind::Native ? "medium rectangle" : "top banner"));
        }
    }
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
}

}  // namespace
}  // namespace bc
