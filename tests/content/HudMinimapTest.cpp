// The minimap as the window draws it: the map's picture is drawn at the map
// object's rectangle before the rest of the HUD tree that follows it, so a
// visible image drawn later over that rectangle hides the map.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "platform/ui/Image.h"
#include "platform/Minimap.h"
#include "platform/ui/UiDrawOrder.h"
#include "platform/ui/UiRect.h"

namespace {

float overlapArea(const bc::ScreenRect& a, const bc::ScreenRect& b) {
    const float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}

bool showsImage(const bc::UiElement& e) {
    const bc::Image* image = e.object->getComponent<bc::Image>();
    return image && image->enabled() && image->color().a * e.alpha > 0.01f;
}

bool isUnder(const bc::GameObject& o, const bc::GameObject& ancestor) {
    for (const bc::GameObject* p = &o; p; p = p->parent())
        if (p == &ancestor) return true;
    return false;
}

class HudMinimap : public content_test::GameSceneTest {
protected:
    // Stage 0 after its instruction: the HUD with the map and its images on.
    void playStage0() {
        tutorialSeen();
        ASSERT_TRUE(loadStage(0)) << lastLog();
        gm().StartFunction();
        engine.step();
        gm().StartOk();
        engine.step();
        ASSERT_TRUE(gm().map->activeInHierarchy());
        ASSERT_TRUE(gm().map->child(0)->getComponent<bc::Image>()->enabled()) << "the map images are on";
    }
    bc::ScreenRect mapRect() { return bc::UiRect::rectOf(*gm().map); }

    // The map's own images shown at a point of the screen.
    std::vector<std::string> frameImagesAt(bc::Vec2 p) {
        std::vector<std::string> names;
        for (const bc::UiElement& e : bc::uiDrawOrder(engine))
            if (isUnder(*e.object, *gm().map) && e.object != gm().map && showsImage(e) && e.rect.contains(p))
                names.push_back(e.object->name());
        return names;
    }
    // Points just outside the middle of each side of the map.
    std::vector<bc::Vec2> pointsRoundTheMap() {
        const bc::ScreenRect r = mapRect();
        return {{r.x + r.width / 2, r.y - 4}, {r.x + r.width / 2, r.y + r.height + 4},
                {r.x - 4, r.y + r.height / 2}, {r.x + r.width + 4, r.y + r.height / 2}};
    }
};

TEST_F(HudMinimap, NothingDrawnAfterTheMapCoversIt) {
    playStage0();
    const std::vector<bc::UiElement> order = bc::uiDrawOrder(engine);
    auto at = std::find_if(order.begin(), order.end(), [&](const bc::UiElement& e) { return e.object == gm().map; });
    ASSERT_NE(at, order.end()) << "the map is not drawn";
    const bc::ScreenRect map = at->rect;
    for (auto e = at + 1; e != order.end(); ++e)
        if (showsImage(*e)) {
            EXPECT_LT(overlapArea(e->rect, map), 1.0f) << e->object->name() << " is drawn over the map";
        }
}

TEST_F(HudMinimap, TheFrameSurroundsTheMapAndGoesWithTheMapImages) {
    playStage0();
    for (bc::Vec2 p : pointsRoundTheMap()) EXPECT_FALSE(frameImagesAt(p).empty()) << "no frame at " << p.x << "," << p.y;

    gm().mapOff();
    for (bc::Vec2 p : pointsRoundTheMap()) {
        std::vector<std::string> left = frameImagesAt(p);
        EXPECT_TRUE(left.empty()) << "with the map images off, " << left.front() << " still shows at " << p.x << ","
                                  << p.y;
    }
    gm().mapOn();
    for (bc::Vec2 p : pointsRoundTheMap()) EXPECT_FALSE(frameImagesAt(p).empty()) << "no frame at " << p.x << "," << p.y;
}

}  // namespace
