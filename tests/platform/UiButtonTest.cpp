/*
 * Checks when a button or toggle accepts a press, what the press runs, and which button a point on
 * the screen reaches. The press tests share a small scene of canvas, panel and button, whose
 * bindings call a probe that records each call as text, so a test compares that list with what it
 * expects. The hit tests start with just a probe and build their own canvases, then ask uiHitTest
 * for the button alone or uiHitAt for the object that caught the touch as well. Points assume a
 * 1280x720 screen, with its centre at 640,360.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ClickProbe.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/Engine.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiHitTest.h"
#include "platform/ui/UiRect.h"

namespace bc {

namespace {

// A canvas with a panel holding one button bound to the probe.
class UiButtonTest : public ::testing::Test {
public:  // the pressability cases change the scene
    // Members are initialised in the order they are declared, so the engine must stay first: the
    // references below point at objects and components created through it, and each parent must
    // come before its child.
    Engine engine;
    ClickProbe& probe = engine.createObject("Director").addComponent<ClickProbe>();
    GameObject& canvasObject = engine.createObject("Canvas");
    Canvas& canvas = canvasObject.addComponent<Canvas>();
    GameObject& panel = engine.createObject("Panel", &canvasObject);
    GameObject& buttonObject = engine.createObject("OkButton", &panel);
    Button& button = buttonObject.addComponent<Button>();

protected:
    // Each test of this fixture thus starts with exactly one binding, which is why later tests
    // find "Ping" ahead of whatever they add.
    void SetUp() override { button.bind(probe, "Ping"); }
};

// One way to make the button unpressable. The change works on the running test's own fixture, and
// the name becomes the last part of the test's name.
struct PressCase {
    const char* name;
    std::function<void(UiButtonTest&)> change;
};

class ButtonPressability : public UiButtonTest, public ::testing::WithParamInterface<PressCase> {};

TEST_F(UiButtonTest, ShownBoundButtonIsPressedOnceAndRunsItsOperation) {
    ASSERT_TRUE(button.isPressable());
    EXPECT_TRUE(button.click());
    EXPECT_EQ(probe.calls, std::vector<std::string>{"Ping"});
    EXPECT_EQ(button.onClick(), "ClickProbe.Ping");
}

TEST_P(ButtonPressability, IsNotPressableAndClickRunsNothing) {
    // The scene was pressable before this, as the first test shows with the same fixture, so a
    // refusal below comes from this one change.
    GetParam().change(*this);
    EXPECT_FALSE(button.isPressable());
    EXPECT_FALSE(button.click());
    EXPECT_TRUE(probe.calls.empty());
}

// Each case breaks a single condition, on the button itself or on something above it.
// MarkedForDestruction calls destroy without a following engine step, so the mark alone must
// already stop the press. The last lambda supplies the test names, which GoogleTest requires to be
// unique and made of letters and digits, so a new case needs a name without spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonPressability,
    ::testing::Values(PressCase{"HiddenParent", [](UiButtonTest& t) { t.panel.setActive(false); }},
                      PressCase{"HiddenItself", [](UiButtonTest& t) { t.buttonObject.setActive(false); }},
                      PressCase{"NotInteractable", [](UiButtonTest& t) { t.button.setInteractable(false); }},
                      PressCase{"Unbound", [](UiButtonTest& t) { t.button.clearBindings(); }},
                      PressCase{"Disabled", [](UiButtonTest& t) { t.button.setEnabled(false); }},
                      PressCase{"CanvasDisabled", [](UiButtonTest& t) { t.canvas.setEnabled(false); }},
                      PressCase{"GroupNotInteractable",
                                [](UiButtonTest& t) { t.panel.addComponent<CanvasGroup>().setInteractable(false); }},
                      PressCase{"MarkedForDestruction", [](UiButtonTest& t) { t.engine.destroy(&t.buttonObject); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiButtonTest, DisabledCanvasGroupDoesNotLockTheButton) {
    auto& group = panel.addComponent<CanvasGroup>();
    group.setInteractable(false);
    // The group still says "not interactable", but a disabled group has no say, so the button
    // stays pressable. The GroupNotInteractable case covers the same setting on an enabled group.
    group.setEnabled(false);
    EXPECT_TRUE(button.isPressable());
}

TEST_F(UiButtonTest, BindRefusesAnUnknownOperationAndKeepsTheOldBindings) {
    EXPECT_THROW(button.bind(probe, "NoSuchOperation"), SceneBuildError);
    // EXPECT_THROW gives no access to the exception, so the call is repeated here to read its
    // message. If nothing were thrown, the check above would already have failed.
    try {
        button.bind(probe, "NoSuchOperation");
    } catch (const SceneBuildError& e) {
        EXPECT_NE(std::string(e.what()).find("ClickProbe has no operation 'NoSuchOperation'"), std::string::npos);
    }
    // The one left is "Ping" from SetUp: neither refused call added a binding or removed the old
    // one.
    EXPECT_EQ(button.bindings().size(), 1u);
}

TEST_F(UiButtonTest, BindingsRunInOrderAndPassTheirArgument) {
    // A fixed argument is shown in the description as Pick(3) and reaches the probe as "Pick 3".
    button.bind(probe, "Pick", 3);
    // A plain callable has no operation name to show, so the text given with it stands in the
    // description instead.
    button.bind([this] { probe.calls.push_back("sound"); }, "click sound");
    EXPECT_EQ(button.onClick(), "ClickProbe.Ping, ClickProbe.Pick(3), click sound");

    button.click();
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"Ping", "Pick 3", "sound"}));
}

TEST_F(UiButtonTest, ClickAfterTheTargetIsDestroyedWarnsAndRunsNothing) {
    engine.destroy(&probe.gameObject());
    engine.step();

    // True means that the button accepted the press, not that an operation ran: the button is
    // still pressable although its target is gone.
    EXPECT_TRUE(button.click());
    EXPECT_TRUE(probe.calls.empty());
    // ASSERT rather than EXPECT, because back() on an empty list is undefined behaviour and the
    // test must stop before it.
    ASSERT_FALSE(engine.log().all().empty());
    EXPECT_NE(engine.log().all().back().find("ClickProbe.Ping"), std::string::npos);
}

TEST_F(UiButtonTest, ToggleRunsItsBindingWithTheNewValueOnlyOnChange) {
    auto& toggle = engine.createObject("Gears", &panel).addComponent<Toggle>();
    // No argument is fixed here, so the operation receives the toggle's new value as a number: 1
    // for on, 0 for off.
    toggle.bind(probe, "Pick");
    std::vector<bool> seen;
    toggle.bind([&](bool on) { seen.push_back(on); }, "seen");

    // The toggle starts off, so this click turns it on and gives the first call. Of the three
    // actions only two change the value, hence two entries in each list.
    EXPECT_TRUE(toggle.click());
    toggle.setIsOn(true);  // no change, no call
    toggle.setIsOn(false);

    EXPECT_EQ(probe.calls, (std::vector<std::string>{"Pick 1", "Pick 0"}));
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    panel.setActive(false);
    // A refused click must leave the value alone too: the toggle was off and stays off.
    EXPECT_FALSE(toggle.click());
    EXPECT_FALSE(toggle.isOn());
}

// Two canvases with full-screen buttons over each other, and a small
// button on the lower canvas.
class UiHitTestTest : public ::testing::Test {
protected:
    Engine engine;
    ClickProbe& probe = engine.createObject("Director").addComponent<ClickProbe>();

    // Puts a bound button under the parent. The anchor is a fraction of the parent's rectangle, so
    // 0.5 with a width of 200 on the 1280 wide screen gives 640 - 100 = 540 to 740.
    Button& addButton(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 size) {
        GameObject& o = engine.createObject(name, &parent);
        auto& rect = o.addComponent<UiRect>();
        rect.setAnchor(anchor);
        rect.setSize(size);
        auto& b = o.addComponent<Button>();
        b.bind(probe, "Ping");
        return b;
    }
    // Returns the object rather than its Canvas, since the tests use it as the parent of buttons
    // and to hide it or add a group.
    GameObject& addCanvas(const std::string& name, int order) {
        GameObject& o = engine.createObject(name);
        o.addComponent<Canvas>().setSortOrder(order);
        return o;
    }
};

TEST_F(UiHitTestTest, PicksTheTopmostPressableButtonUnderThePoint) {
    GameObject& popup = addCanvas("Popup", 5);
    GameObject& hud = addCanvas("Hud", 0);  // created later but drawn below
    Button& hudSmall = addButton(hud, "Pause", {0.5f, 0.5f}, {100, 100});
    Button& hudLater = addButton(hud, "Cover", {0.5f, 0.5f}, {50, 50});  // later child: above Pause
    Button& popupOk = addButton(popup, "Ok", {0.5f, 0.5f}, {200, 200});

    const Vec2 centre{640, 360};
    EXPECT_EQ(uiHitTest(engine, centre), &popupOk);

    popup.setActive(false);
    // With the popup hidden, both Hud buttons lie under the centre, and the later sibling wins.
    EXPECT_EQ(uiHitTest(engine, centre), &hudLater);

    hudLater.setInteractable(false);  // not pressable: the one below is hit
    EXPECT_EQ(uiHitTest(engine, centre), &hudSmall);

    EXPECT_EQ(uiHitTest(engine, {10, 10}), nullptr);
    // The popup is shown again so that the edge of its 200 wide button can be tested.
    popup.setActive(true);
    EXPECT_EQ(uiHitTest(engine, {739, 360}), &popupOk) << "Ok spans 540..740";
    // The right edge is exclusive: 739 is inside and 740 is not. Pause ends at 690, so nothing
    // lower catches the point either.
    EXPECT_EQ(uiHitTest(engine, {740, 360}), nullptr);
}

TEST_F(UiHitTestTest, GroupThatLetsTouchesThroughAndDisabledCanvasAreSkipped) {
    GameObject& hud = addCanvas("Hud", 0);
    GameObject& overlay = addCanvas("Overlay", 1);
    Button& below = addButton(hud, "Below", {0.5f, 0.5f}, {100, 100});
    addButton(overlay, "Above", {0.5f, 0.5f}, {100, 100});
    const Vec2 centre{640, 360};

    // The overlay is still shown and still sorts above the Hud; only its group lets the touch
    // through to the button below.
    overlay.addComponent<CanvasGroup>().setBlocksRaycasts(false);
    EXPECT_EQ(uiHitTest(engine, centre), &below);

    hud.getComponent<Canvas>()->setEnabled(false);
    // Below is gone with its canvas, and Above still lets touches through, so no button remains.
    EXPECT_EQ(uiHitTest(engine, centre), nullptr);
}

TEST_F(UiHitTestTest, APictureTakesTheTouchAndPassesItToItsButton) {
    GameObject& hud = addCanvas("Hud", 0);
    Button& below = addButton(hud, "Pause", {0.5f, 0.5f}, {100, 100});
    GameObject& board = engine.createObject("Board", &hud);  // drawn over Pause
    auto& boardRect = board.addComponent<UiRect>();
    boardRect.setAnchor({0.5f, 0.5f});
    boardRect.setSize({400, 300});
    Image& picture = board.addComponent<Image>();
    Button& ok = addButton(board, "Ok", {0.5f, 0.0f}, {100, 40});
    GameObject& icon = engine.createObject("Icon", &ok.gameObject());
    icon.addComponent<UiRect>().setSize({100, 40});
    icon.addComponent<Image>();
    const Vec2 centre{640, 360};

    UiHit hit = uiHitAt(engine, centre);
    // Board spans 440 to 840 across and covers Pause, which spans 590 to 690. Its picture catches
    // the touch, and since no button stands on Board or above it, the hit has a catcher but no
    // button.
    EXPECT_EQ(hit.catcher, &board);
    EXPECT_EQ(hit.button, nullptr) << "nothing behind the board is pressed through it";

    // Taken from the icon's own rectangle, so the test does not depend on where the layout puts
    // it.
    const Vec2 onOk = UiRect::rectOf(icon).center();
    hit = uiHitAt(engine, onOk);
    EXPECT_EQ(hit.catcher, &icon);
    EXPECT_EQ(hit.button, &ok) << "a press on the button's icon presses the button";

    picture.setAlpha(0);  // faded out but still shown: the finger goes through
    EXPECT_EQ(uiHitTest(engine, centre), &below);
    // Full alpha is restored so that the next check depends on the enabled flag alone.
    picture.setAlpha(1);
    picture.setEnabled(false);
    EXPECT_EQ(uiHitTest(engine, centre), &below);
    EXPECT_EQ(uiHitAt(engine, {10, 10}).catcher, nullptr) << "off the UI the touch reaches the world";
}

TEST_F(UiHitTestTest, WorldSpaceCanvasIsNotOnTheScreen) {
    GameObject& label = addCanvas("FlowerLabel", 9);
    // The high sort order and the button as large as the screen would win any hit on a screen
    // canvas, so the render mode alone explains the miss.
    label.getComponent<Canvas>()->setRenderMode(Canvas::RenderMode::WorldSpace);
    addButton(label, "Flower", {0.5f, 0.5f}, {1280, 720});
    EXPECT_EQ(uiHitTest(engine, {640, 360}), nullptr);
}

}  // namespace
}  // namespace bc
