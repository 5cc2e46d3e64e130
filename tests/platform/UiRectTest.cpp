/*
 * Checks how UiRect turns anchors, pivot, position and size into a rectangle on the screen.
 * Elements without a parent are laid out on a 1280x720 screen, others inside the nearest rectangle
 * above them. Coordinates start at the top left, and y grows downwards.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/ui/UiRect.h"

namespace bc {
namespace {

class UiRectTest : public ::testing::Test {
protected:
    Engine engine;

    // Anchors that are equal pin the element to a point and size is its real size; where they
    // differ, size is added to the span between them.
    UiRect& rectOn(GameObject& o, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 position, Vec2 size) {
        auto& r = o.addComponent<UiRect>();
        r.setAnchors(anchorMin, anchorMax);
        r.setPivot(pivot);
        r.setPosition(position);
        r.setSize(size);
        return r;
    }
};

TEST_F(UiRectTest, AnchoredElementsOfTheReferenceScreen) {
    struct Case {
        Vec2 anchor, pivot, position, size;
        ScreenRect expected;
    };
    // Left edge = anchor * parent width + position - pivot * width, and likewise for the top. For
    // the last case: 0.5 * 1280 + 0 - 150 = 490, and 720 - 40 - 80 = 600.
    const Case cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {540, 310, 200, 100}},  // centred
        {{0, 0}, {0, 0}, {20, 10}, {64, 64}, {20, 10, 64, 64}},                  // top-left, offset down-right
        {{1, 0}, {1, 0}, {-20, 20}, {100, 50}, {1160, 20, 100, 50}},             // top-right corner
        {{0.5f, 1}, {0.5f, 1}, {0, -40}, {300, 80}, {490, 600, 300, 80}},       // bottom centre, raised
    };
    for (const Case& c : cases) {
        GameObject& o = engine.createObject("Element");
        UiRect& r = rectOn(o, c.anchor, c.anchor, c.pivot, c.position, c.size);
        EXPECT_EQ(r.screenRect(), c.expected) << "anchor " << c.anchor.x << "," << c.anchor.y;
    }
}

TEST_F(UiRectTest, ChildIsLaidOutInsideItsParentsRectangle) {
    GameObject& panel = engine.createObject("Panel");
    rectOn(panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 0}, {400, 200});  // 540..940 x 260..460
    GameObject& row = engine.createObject("Row", &panel);  // no rectangle of its own
    GameObject& button = engine.createObject("Button", &row);
    UiRect& r = rectOn(button, {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {80, 40});

    // An object without a UiRect passes on its parent's rectangle, so Button is laid out in
    // Panel's. Its right edge is 940 - 10, giving x = 930 - 80 = 850, and y = 460 - 10 - 40 = 410.
    EXPECT_EQ(UiRect::rectOf(row), (ScreenRect{540, 260, 400, 200}));
    EXPECT_EQ(r.screenRect(), (ScreenRect{850, 410, 80, 40}));
}

TEST_F(UiRectTest, StretchedAnchorsFollowTheParentSize) {
    GameObject& panel = engine.createObject("Panel");
    rectOn(panel, {0, 0}, {0, 0}, {0, 0}, {100, 100}, {600, 400});
    GameObject& bar = engine.createObject("Bar", &panel);
    // Full width less 20 px on each side, 50 px high at the top.
    UiRect& r = rectOn(bar, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {-40, 50});
    // The anchors span the panel's 600, so the width is 600 - 40 = 560. The middle is at 100 + 300
    // = 400, so x = 400 - 280 = 120.
    EXPECT_EQ(r.screenRect(), (ScreenRect{120, 100, 560, 50}));

    GameObject& fade = engine.createObject("Fade", &panel);
    UiRect& f = fade.addComponent<UiRect>();
    f.stretchToParent();
    EXPECT_EQ(f.screenRect(), (ScreenRect{100, 100, 600, 400}));
}

}  // namespace
}  // namespace bc
