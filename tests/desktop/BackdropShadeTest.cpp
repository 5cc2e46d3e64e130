// The pop-up's dimming of the whole screen is blended into the world's
// picture only where the window's picture stays the same: it is the first
// thing drawn, or it is black and what lies under it can be darkened in its
// own colours; a coloured, partial, filled or labelled shade stays in the UI.
#include <gtest/gtest.h>

#include <optional>

#include "desktop/UiDrawer.h"
#include "platform/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace bc::desktop {
namespace {

class BackdropShadeTest : public ::testing::Test {
protected:
    Engine engine;
    GameObject& canvas = engine.createObject("canvas");

    void SetUp() override {
        canvas.addComponent<Canvas>();
        canvas.addComponent<UiRect>().stretchToParent();
    }

    GameObject& image(const char* name, const char* sprite, ScreenRect r, Color colour) {
        GameObject& o = engine.createObject(name, &canvas);
        auto& rect = o.addComponent<UiRect>();
        rect.setAnchor({0, 0});
        rect.setPivot({0, 0});
        rect.setPosition({r.x, r.y});
        rect.setSize({r.width, r.height});
        auto& picture = o.addComponent<Image>();
        picture.setSprite(Sprite{sprite});
        picture.setColor(colour);
        return o;
    }
    GameObject& shade(Color colour) { return image("shade", "panel", {0, 0, 1280, 720}, colour); }
    std::optional<BackdropShade> found() {
        engine.step();
        return UiDrawer::backdropShade(engine, UiFrame{});
    }
};

TEST_F(BackdropShadeTest, ABlackShadeFirstOrOverOthersIsTakenWithItsColour) {
    GameObject& dim = shade({0, 0, 0, 0.6f});
    image("board", "panel", {330, 150, 700, 420}, {1, 1, 1, 1});
    std::optional<BackdropShade> s = found();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->object, &dim);
    EXPECT_NEAR(s->colour.a, 153 / 255.0f, 1e-6f);  // the UI's own 8-bit alpha
    EXPECT_EQ(s->colour.r, 0);

    // A map drawn before it is darkened in its own colours instead.
    engine.destroy(&dim);
    image("map", "panel", {1044, 86, 220, 220}, {1, 1, 1, 1});
    GameObject& later = shade({0, 0, 0, 0.5f});
    s = found();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->object, &later);
}

TEST_F(BackdropShadeTest, AColouredShadeOverSomethingDrawnStaysInTheUi) {
    image("map", "panel", {1044, 86, 220, 220}, {1, 1, 1, 1});
    shade({1, 1, 1, 0.5f});
    EXPECT_FALSE(found());
}

TEST_F(BackdropShadeTest, OnlyAPlainFaceOverTheWholeScreenIsAShade) {
    struct Case {
        const char* what;
        ScreenRect rect;
        const char* sprite;
        bool filled, text;
    };
    const Case cases[] = {
        {"part of the screen", {0, 0, 1280, 600}, "panel", false, false},
        {"drawn art", {0, 0, 1280, 720}, "coin", false, false},
        {"a filled bar", {0, 0, 1280, 720}, "panel", true, false},
        {"with a label", {0, 0, 1280, 720}, "panel", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& o = image("candidate", c.sprite, c.rect, {0, 0, 0, 0.6f});
        if (c.filled) o.getComponent<Image>()->setFillMethod(Image::FillMethod::Horizontal);
        if (c.text) o.addComponent<Text>().setText("Paused");
        EXPECT_FALSE(found());
        engine.destroy(&o);
    }
    image("candidate", "panel", {-10, -10, 1300, 740}, {0, 0, 0, 0.6f});
    EXPECT_TRUE(found());
}

TEST_F(BackdropShadeTest, AHiddenShadeIsNone) {
    shade({0, 0, 0, 0.6f}).getComponent<Image>()->setEnabled(false);
    EXPECT_FALSE(found());
}

}  // namespace
}  // namespace bc::desktop
