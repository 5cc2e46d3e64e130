// The UI kit every scene builder uses: where its places put an element on
// the screen, and what its panels and buttons are made of (the scenario
// checks read the names, texts and pictures).
#include <gtest/gtest.h>

#include "content/UiKit.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiRect.h"

namespace {

using bc::ScreenRect;
namespace ui = bc::ui;

// Places resolve against the parent's rectangle, with y growing downwards. The board covers x 100
// to 500 and y 50 to 350, so its middle is (300, 200) and a centred 100 by 60 element starts at
// (250, 170). Top right counts back from the right edge: 500 - 10 - 50 = 440.
TEST(UiKit, PlacesPutAnElementWhereTheyShouldInItsParent) {
    bc::Engine engine;
    bc::GameObject& screen = ui::canvas(engine, "screen");
    // The board starts away from the screen's corner, so a place measured from the screen instead
    // of the parent gives a different rectangle.
    bc::GameObject& board = ui::node(engine, "board", screen, {100, 50, 400, 300});  // a ScreenRect's numbers
    const struct {
        const char* what;
        ui::Place place;
        ScreenRect rect;
    } cases[] = {
        {"pixels from the top-left corner", ScreenRect{10, 20, 30, 40}, {110, 70, 30, 40}},
        {"centred", ui::centre({0, 0}, {100, 60}), {250, 170, 100, 60}},
        {"centred, moved", ui::centre({20, -10}, {100, 60}), {270, 160, 100, 60}},
        {"top right, inset", ui::topRight({-10, 10}, {50, 20}), {440, 60, 50, 20}},
        {"bottom, raised", ui::bottom({0, -5}, {80, 30}), {260, 315, 80, 30}},
        {"anchored low, centred on it", ui::Place({0.5f, 1}, {0, 0}, {80, 30}).pivotAt({0.5f, 0.5f}), {260, 335, 80, 30}},
    };
    // Each case's description doubles as its node's name. The last case has its pivot in its own
    // middle, so half of it hangs below the board: 350 - 15 = 335.
    for (const auto& c : cases) {
        const bc::GameObject& o = ui::node(engine, c.what, board, c.place);
        EXPECT_EQ(bc::UiRect::rectOf(o), c.rect) << c.what;
    }
}

// Panel buttons and front buttons name their parts differently: the first have a caption called
// after the button, the second a child called "Label" over the shared "button" picture. Lookups by
// name depend on both forms.
TEST(UiKit, PanelsButtonsAndTogglesAreMadeAsTheScenesName) {
    bc::Engine engine;
    bc::GameObject& screen = ui::canvas(engine, "screen");
    bc::GameObject& panel = ui::panel(engine, "pause board", screen, {0, 0, 200, 100}, ui::kGrey, false);
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_EQ(panel.getComponent<bc::Image>()->sprite().name, "pause board");  // its picture is its name

    bc::Button& ok = ui::panelButton(engine, "info OK", panel, {20, 30, 150, 70}, "OK");
    const bc::GameObject* caption = ok.gameObject().findChild("info OK label");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->getComponent<bc::Text>()->text(), "OK");
    // A fixed size, not a share of the height: 45 % of 70 would be about 31.
    EXPECT_EQ(caption->getComponent<bc::Text>()->fontSize(), 22);
    EXPECT_EQ(bc::UiRect::rectOf(*caption), bc::UiRect::rectOf(ok.gameObject()));  // over the whole button
    EXPECT_EQ(ok.gameObject().getComponent<bc::Image>()->color(), ui::kButtonFace);
    // An empty caption makes no label child at all, which leaves a swatch as a bare picture.
    EXPECT_EQ(ui::panelButton(engine, "swatch", panel, {0, 0, 10, 10}, "").gameObject().childCount(), 0);

    bc::Button& front = ui::button(engine, "Play", screen, ui::centre({0, 0}, {200, 40}), "Play", ui::kGreen);
    EXPECT_EQ(front.gameObject().getComponent<bc::Image>()->sprite().name, "button");
    const bc::GameObject* label = front.gameObject().findChild("Label");
    ASSERT_NE(label, nullptr);
    // 0.45 * 40 = 18.
    EXPECT_EQ(label->getComponent<bc::Text>()->fontSize(), 18);  // 45 % of its height

    bc::Toggle& hold = ui::panelToggle(engine, "run button", screen, {0, 0, 120, 120}, ui::kGrey);
    EXPECT_EQ(hold.gameObject().getComponent<bc::Image>()->sprite().name, "run button");
    EXPECT_EQ(ui::text(engine, "plain", screen, {0, 0, 10, 10}, "x").color(), ui::kBlack);
}

}  // namespace
