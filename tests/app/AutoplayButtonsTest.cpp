// The bot's finger on the buttons: what it makes of a button, and that it
// presses only what a player could press, after a moment, and moves on to
// the other button of a panel when a press changed nothing.
#include <gtest/gtest.h>

#include <map>

#include "bot/AutoplayButtons.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

using namespace bc;

namespace {

// The engine comes first because canvas and presser are initialised from it, in the order of
// declaration. The frame counter runs on across calls of play(), so a wait begun in one call can
// end in the next.
struct AutoplayPresserTest : ::testing::Test {
    Engine engine;
    GameObject& canvas = engine.createObject("canvas");
    AutoplayButtons presser{engine};
    // Clicks by button name. A name enters the map with its first click, but reading a missing
    // name with [] also adds it with 0, so tests of the map's size or emptiness must come before
    // such reads.
    std::map<std::string, int> clicks;
    int frame = 0;
    int placed = 0;

    AutoplayPresserTest() { canvas.addComponent<Canvas>(); }

    // Each button has a place of its own in a row across the screen.
    Button& button(const std::string& name, const std::string& bindsTo, GameObject* parent = nullptr) {
        GameObject& o = engine.createObject(name, parent ? parent : &canvas);
        auto& rect = o.addComponent<UiRect>();
        // The anchors go 0.05, 0.15, 0.25 and so on, whatever the parent; the tenth is at 0.95 and
        // an eleventh would lie beyond 1. On a canvas 1280 wide the step is 128 against a button
        // width of 100, so neighbours do not cover each other.
        rect.setAnchor({0.05f + 0.1f * static_cast<float>(placed++), 0.5f});
        rect.setSize({100, 40});
        auto& b = o.addComponent<Button>();
        // The name is captured by copy, since the handler runs long after the caller's string is
        // gone. An empty bindsTo leaves the button with no binding.
        if (!bindsTo.empty()) b.bind([this, name] { ++clicks[name]; }, bindsTo);
        return b;
    }
    // Runs frames with the bot looking and pressing as the stage does.
    void play(int frames, const AutoplayButtons::Scorer& score) {
        for (int i = 0; i < frames; ++i, ++frame) {
            // The look comes before the press and both get the same frame number; the step comes
            // last, so a change made by a click is seen by the next frame's look.
            presser.look(frame);
            presser.pressBest(score, frame);
            engine.step();
        }
    }
};

// The six buttons besides "shown" are each barred in one way of their own. The bound ones share
// one operation, so the role cannot be what tells them apart.
TEST_F(AutoplayPresserTest, presses_only_the_buttons_a_player_could_press) {
    button("shown", "GameManager.StartOk");
    button("hidden", "GameManager.StartOk").gameObject().setActive(false);
    button("greyed", "GameManager.StartOk").setInteractable(false);
    button("unbound", "");
    button("disabled", "GameManager.StartOk").setEnabled(false);
    // Created without a parent, so the button below it hangs under a disabled canvas and not under
    // the fixture's enabled one.
    GameObject& offCanvas = engine.createObject("closed panel");
    offCanvas.addComponent<Canvas>().setEnabled(false);
    button("under a closed canvas", "GameManager.StartOk", &offCanvas);
    GameObject& faded = engine.createObject("faded panel", &canvas);
    faded.addComponent<CanvasGroup>().setInteractable(false);
    button("under a faded group", "GameManager.StartOk", &faded);

    play(600, byRoles({ButtonRole::Confirm}));

    // 600 frames leave room for repeated presses, so the count has a lower bound and no exact
    // value.
    EXPECT_GE(clicks["shown"], 1);
    EXPECT_EQ(clicks.size(), 1u) << "only the shown, interactable, bound button was pressed";
}

TEST_F(AutoplayPresserTest, presses_nothing_that_a_panel_is_drawn_over) {
    button("behind", "GameManager.StartOk");
    GameObject& board = engine.createObject("board", &canvas);  // drawn after: on top
    board.addComponent<UiRect>().setSize({1280, 720});
    Image& picture = board.addComponent<Image>();
    play(300, byRoles({ButtonRole::Confirm}));
    EXPECT_EQ(clicks["behind"], 0) << "the board takes the touch";

    picture.setAlpha(0);  // faded out, still there: a finger goes through
    // The wait starts when the button becomes reachable: the 300 covered frames before this must
    // not have led to a press, and one reaction time later there is exactly one.
    play(AutoplayButtons::kReactionFrames + 1, byRoles({ButtonRole::Confirm}));
    EXPECT_EQ(clicks["behind"], 1);

    picture.setAlpha(1);
    button("OK on the board", "GameManager.StartOk", &board);
    // With the picture opaque again the first button is covered once more, so its count has to
    // stay at 1 while the board's own button, a child of the board, gets its press.
    play(AutoplayButtons::kRepressFrames + AutoplayButtons::kReactionFrames, byRoles({ButtonRole::Confirm}));
    EXPECT_EQ(clicks["OK on the board"], 1) << "a button on the board is pressed";
    EXPECT_EQ(clicks["behind"], 1);
}

TEST_F(AutoplayPresserTest, waits_a_moment_after_a_button_appears) {
    button("OK", "GameManager.StartOk");
    // These are frames 0 to kReactionFrames - 2, and the next call adds the two after them. The
    // press may therefore fall on frame kReactionFrames - 1 or kReactionFrames, but no earlier.
    play(AutoplayButtons::kReactionFrames - 1, byRoles({ButtonRole::Confirm}));
    EXPECT_EQ(clicks["OK"], 0);
    play(2, byRoles({ButtonRole::Confirm}));
    EXPECT_EQ(clicks["OK"], 1);
}

TEST_F(AutoplayPresserTest, presses_the_higher_rank_first_and_the_other_when_nothing_changed) {
    // The lower-ranked button is created first, so taking buttons in order of creation would fail
    // the test.
    button("drive own car", "GameManager.sitInTheCar");
    button("buy", "GameManager.BuyOtherCar");  // refuses for want of coins: the panel stays
    play(AutoplayButtons::kReactionFrames + 1, byRoles({ButtonRole::Action}));
    EXPECT_EQ(clicks["buy"], 1);
    EXPECT_EQ(clicks["drive own car"], 0);
    // With R for kReactionFrames, the first press falls by frame R. This call runs frames R + 1 to
    // 2R - 2, still too early for a second press; the three frames after it reach 2R + 1, by when
    // the other button must have had its turn.
    play(AutoplayButtons::kReactionFrames - 2, byRoles({ButtonRole::Action}));
    EXPECT_EQ(clicks["drive own car"], 0) << "the scene gets a moment to answer the first press";
    play(3, byRoles({ButtonRole::Action}));
    EXPECT_EQ(clicks["drive own car"], 1);
    EXPECT_EQ(clicks["buy"], 1) << "not pressed again right away";
}

TEST_F(AutoplayPresserTest, picks_one_of_a_row_of_choices_then_confirms) {
    button("swatch 0", "BoarderHandle.SetTexture(0)");
    button("swatch 1", "BoarderHandle.SetTexture(1)");
    button("swatch 2", "BoarderHandle.SetTexture(2)");
    button("OK", "BoarderHandle.OkFinal");
    // Three reaction times are room for more than two presses, so the zero for the other swatches
    // shows that one choice settles the row. The order of swatch and OK is not checked, just the
    // counts.
    play(3 * AutoplayButtons::kReactionFrames, byRoles({ButtonRole::Action}));
    EXPECT_EQ(clicks["swatch 0"], 1);
    EXPECT_EQ(clicks["OK"], 1);
    EXPECT_EQ(clicks["swatch 1"] + clicks["swatch 2"], 0) << "one paint is enough";
}

TEST_F(AutoplayPresserTest, leaves_alone_what_the_roles_asked_for_do_not_name) {
    button("pause", "GameManager.PauseMenue");
    button("mystery", "Someone.DoesSomething");
    button("next level", "GameManager.nextLevel");
    play(300, byRoles({ButtonRole::Confirm, ButtonRole::Action}));
    EXPECT_TRUE(clicks.empty());
    // The same button, untouched for 300 frames, is pressed once its role is asked for, so the
    // role alone had held it back.
    play(30, byRoles({ButtonRole::NextLevel}));
    EXPECT_EQ(clicks["next level"], 1);
}

// Arguments in brackets and text after "=" do not hinder a match, but the operation must match
// whole: StartOkay is Unknown although it begins with StartOk. The class alone does not decide
// either, as CLManager.setLevel(3) is a LevelChoice and CLManager.WatchVideo is Meta.
TEST(AutoplayButtonPolicy, reads_a_binding_by_its_class_and_operation) {
    const std::pair<const char*, ButtonRole> cases[] = {
        {"GameManager.StartOk", ButtonRole::Confirm},
        {"GameManager.SelectCar(1)", ButtonRole::Action},
        {"BoarderHandle.SetPositioning(4)", ButtonRole::Action},
        {"PickObject.PickObjects", ButtonRole::Action},
        {"GameManager.PauseMenue", ButtonRole::Meta},
        {"GameManager.ReStart", ButtonRole::Meta},
        {"ControlTypeFull.UseTiltMode", ButtonRole::Meta},
        {"VehicleCamera.cameraSwitchView = the driven car's viewpoints", ButtonRole::Meta},
        {"GameManager.skip", ButtonRole::Skip},
        {"CLManager.setLevel(3)", ButtonRole::LevelChoice},
        {"CLManager.WatchVideo", ButtonRole::Meta},
        {"GameManager.nextLevel", ButtonRole::NextLevel},
        {"GameManager.HomeSuccess", ButtonRole::FinalHome},
        {"GameManager.StartOkay", ButtonRole::Unknown},
        {"Unheard.Of", ButtonRole::Unknown},
    };
    for (const auto& [binding, role] : cases) EXPECT_EQ(ruleForOperation(binding).role, role) << binding;
}

TEST_F(AutoplayPresserTest, a_button_counts_by_the_binding_the_bot_presses_for_and_the_skip_by_its_label) {
    Button& play = button("play", "Gameplay.ShowMainPlayer");
    // The button now carries two bindings, and one role has to come out for the pair. The local
    // name hides the fixture's play(), which this test does not call.
    play.bind([] {}, "Gameplay.Playlevel");
    EXPECT_EQ(ruleForButton(play).role, ButtonRole::Forward);
    EXPECT_EQ(ruleForButton(button("settings", "mainmenu.OpenSetting")).role, ButtonRole::Meta);

    Button& skip = button("CutSceneSkip", "GameManager.SkipStartCutScene");
    GameObject& label = engine.createObject("label", &skip.gameObject());
    Text& text = label.addComponent<Text>();
    text.setText("Skip");
    EXPECT_EQ(ruleForButton(skip).role, ButtonRole::Skip);
    // The binding stays the same and just the child's text changes, so the role has to be worked
    // out from the label at each call; one remembered from the first call would still say Skip.
    text.setText("Continue");
    EXPECT_EQ(ruleForButton(skip).role, ButtonRole::Confirm);
}

}  // namespace
