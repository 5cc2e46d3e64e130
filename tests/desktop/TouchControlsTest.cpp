// Fingers on a touch screen: each is an engine touch with its own id; one
// that comes down on the stick's area drives the stick and moves the knob,
// a second one on RUN holds the run toggle, one elsewhere presses a button
// with a tap; lifting lets go of each. Hidden controls take no fingers.
#include <gtest/gtest.h>

#include <vector>

#include "desktop/TouchControls.h"
#include "desktop/UiPresses.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiRect.h"

namespace bc::desktop {
namespace {

using Role = TouchControls::Role;

// The game's HUD in small: the stick (area 50,450 220x220, base centred
// 100 wide, knob 60) and RUN at 1090,510, and an OK button in the middle.
class TouchControlsTest : public ::testing::Test {
protected:
    Engine engine;
    GameObject& hud = engine.createObject("HUD");
    TouchControls touch;
    UiPresses presses;
    std::vector<bool> runValues;
    int okClicks = 0;
    bool stickShown = true;

    GameObject& piece(const char* name, GameObject& parent, ScreenRect r) {
        GameObject& o = engine.createObject(name, &parent);
        auto& rect = o.addComponent<UiRect>();
        rect.setAnchor({0, 0});
        rect.setPivot({0, 0});
        rect.setPosition({r.x, r.y});
        rect.setSize({r.width, r.height});
        o.addComponent<Image>();
        return o;
    }

    void SetUp() override {
        hud.addComponent<Canvas>();
        hud.addComponent<UiRect>().stretchToParent();
        GameObject& area = piece("stick area", hud, {50, 450, 220, 220});
        GameObject& base = piece("stick base", area, {60, 60, 100, 100});
        piece("stick control", base, {20, 20, 60, 60});
        piece("run button", hud, {1090, 510, 120, 120})
            .addComponent<Toggle>()
            .bind([this](bool on) { runValues.push_back(on); }, "run");
        piece("ok", hud, {600, 300, 100, 60}).addComponent<Button>().bind([this] { ++okClicks; }, "ok");
        touch.setStickShown([this] { return stickShown; });
        engine.step();
    }

    Vec2 stickCentre() const { return {50 + 60 + 50, 450 + 60 + 50}; }
    Vec2 knob() { return engine.find("stick control")->getComponent<UiRect>()->position(); }
    Vec2 stickAfterFrame() {
        touch.update(engine);
        engine.step();
        return engine.input().stick();
    }
};

TEST_F(TouchControlsTest, AFingerOnTheStickDrivesItAndTheKnobFollowsUntilLifted) {
    touch.fingerDown(engine, 7, stickCentre(), presses);
    EXPECT_EQ(touch.roleOf(7), Role::Stick);
    touch.fingerMoved(engine, 7, stickCentre() + Vec2{50, 0});  // half a base's width to the right
    Vec2 stick = stickAfterFrame();
    EXPECT_NEAR(stick.x, 0.5f, 1e-4f);
    EXPECT_NEAR(stick.y, 0.0f, 1e-4f);
    EXPECT_NEAR(knob().x, 20 + 25, 1e-3f);

    touch.fingerMoved(engine, 7, stickCentre() + Vec2{0, -300});  // far up: full deflection, no more
    stick = stickAfterFrame();
    EXPECT_NEAR(stick.x, 0.0f, 1e-4f);
    EXPECT_NEAR(stick.y, 1.0f, 1e-4f);
    EXPECT_NEAR(knob().y, 20 - 50, 1e-3f);
    ASSERT_EQ(engine.input().touchCount(), 1);

    touch.fingerUp(engine, 7, stickCentre(), presses);
    engine.step();
    EXPECT_EQ(knob(), Vec2(20, 20));
    ASSERT_EQ(engine.input().touchCount(), 1);
    EXPECT_EQ(engine.input().touches()[0].phase, Input::TouchPhase::Ended);
    engine.step();
    EXPECT_EQ(engine.input().touchCount(), 0);
    EXPECT_FALSE(touch.drivesStick());
}

TEST_F(TouchControlsTest, ASecondFingerHoldsRunWhileTheFirstWalksEachItsOwnTouch) {
    touch.fingerDown(engine, 1, stickCentre(), presses);
    touch.fingerDown(engine, 2, {1150, 570}, presses);
    EXPECT_EQ(touch.roleOf(2), Role::Run);
    EXPECT_EQ(runValues, std::vector<bool>{true});
    touch.update(engine);
    engine.step();
    ASSERT_EQ(engine.input().touchCount(), 2);
    EXPECT_NE(engine.input().touches()[0].id, engine.input().touches()[1].id);

    touch.fingerUp(engine, 2, {1150, 570}, presses);
    EXPECT_EQ(runValues, (std::vector<bool>{true, false}));
    EXPECT_TRUE(touch.drivesStick());  // the walking finger is still down
}

TEST_F(TouchControlsTest, AFingerElsewhereTapsTheButtonUnderItOnce) {
    touch.fingerDown(engine, 3, {650, 330}, presses);
    EXPECT_EQ(touch.roleOf(3), Role::Press);
    touch.fingerUp(engine, 3, {650, 330}, presses);
    presses.deliver(engine);
    EXPECT_EQ(okClicks, 1);
    EXPECT_FALSE(touch.drivesStick());
}

TEST_F(TouchControlsTest, AHiddenStickTakesNoFingerAndLeavesTheStickAlone) {
    stickShown = false;
    touch.fingerDown(engine, 4, stickCentre(), presses);
    EXPECT_EQ(touch.roleOf(4), Role::Press);
    EXPECT_EQ(stickAfterFrame(), Vec2(0, 0));
    EXPECT_EQ(knob(), Vec2(20, 20));
    EXPECT_EQ(engine.input().touchCount(), 1);  // still a touch of the engine
}

TEST_F(TouchControlsTest, ASecondFingerOnTheStickIsATouchOnly) {
    touch.fingerDown(engine, 5, stickCentre(), presses);
    touch.fingerDown(engine, 6, stickCentre() + Vec2{10, 10}, presses);
    EXPECT_EQ(touch.roleOf(6), Role::Touch);
    touch.fingerMoved(engine, 6, stickCentre() + Vec2{-90, 0});
    EXPECT_NEAR(stickAfterFrame().x, 0.0f, 1e-4f);  // the first finger, still at the centre, drives it
}

}  // namespace
}  // namespace bc::desktop
