// What the window shows of the UI, as the engine lays it out: which pieces
// stand clear of each other, which are drawn over which, and which stay up.
#include "driver/DriverGame.h"
#include "driver/DriverSession.h"

#include "director/GameManager.h"
#include "platform/Engine.h"
#include "platform/ui/UiDrawOrder.h"
#include "platform/ui/UiRect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bc {
namespace {

// Brings a driven game to a given screen with driver lines, then checks the result through the
// engine. One test compares rectangles from UiRect; the layering tests compare places in the list
// that uiDrawOrder returns, where a higher index means drawn later and so on top. The session runs
// its lines against the fixture's own game, so what one line sets is there for the next, and the
// order of the lines matters.
class ScreenLayout : public ::testing::Test {
protected:
    // A failing line ends this loop, but the fatal assertion returns from this helper only and the
    // calling test goes on. The helper has to return void for that assertion to compile.
    void run(const std::vector<std::string>& lines) {
        for (const std::string& line : lines)
            ASSERT_FALSE(session.execute(InputLine{line, 1, false}).response.isFailure()) << line;
    }
    Engine& engine() { return game.engine(); }
    GameObject& named(const std::string& name) {
        GameObject* o = engine().findAnyByName(name);
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }
    // The comparisons are strict, so rectangles that share just an edge do not overlap: with a at
    // x 0 and width 10 and b at x 10, 10 < 10 is false.
    static bool overlap(const ScreenRect& a, const ScreenRect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    }
    // Where the object comes in the drawing order; -1 when it is not drawn.
    int drawnAt(const GameObject& o) {
        // The order is built anew on each call, so an index is good only for comparing within the
        // same state of the screen. Objects are matched by address, not by name.
        std::vector<UiElement> order = uiDrawOrder(engine());
        for (std::size_t i = 0; i < order.size(); ++i)
            if (order[i].object == &o) return static_cast<int>(i);
        return -1;
    }

    // The session is built on the game, so the game has to be declared first.
    DriverGame game;
    DriverSession session{game};
};

TEST_F(ScreenLayout, TheSkipButtonsStandClearOfTheSubtitles) {
    run({"store set Quest 0", "load MainScene"});
    const ScreenRect subtitles = UiRect::rectOf(named("discusionbackground"));
    const ScreenRect skip = UiRect::rectOf(named("CutSceneSkip"));
    const ScreenRect next = UiRect::rectOf(named("SkipDialogueBtn"));
    EXPECT_FALSE(overlap(skip, subtitles));
    EXPECT_FALSE(overlap(next, subtitles));
    EXPECT_FALSE(overlap(skip, next));
    // Only the right and the vertical far edge are checked; an edge exactly on the reference
    // border still passes.
    for (const ScreenRect& r : {skip, next}) {
        EXPECT_LE(r.x + r.width, ScreenRect::kReferenceWidth);
        EXPECT_LE(r.y + r.height, ScreenRect::kReferenceHeight);
    }
}

TEST_F(ScreenLayout, TheWelcomeHintShadesTheFreeCoinsPanel) {
    run({"store set PrivacyPolicy 1", "load MainMenu", "seconds 6.1"});
    GameObject& hint = named("OnBoardMM");
    GameObject& freeCoins = named("TimedRewardPanel");
    // An undrawn panel would come out at -1, which any drawn hint beats, so both objects must be
    // active before their order means something.
    ASSERT_TRUE(hint.activeInHierarchy());
    ASSERT_TRUE(freeCoins.activeInHierarchy());
    EXPECT_GT(drawnAt(hint), drawnAt(freeCoins)) << "the hint's shade is drawn over the panel";
}

TEST_F(ScreenLayout, AnOpenMenuPanelShadesTheWelcomeLineAndTheQuitButton) {
    // A later visit of the run: the intro is over, the welcome line is up.
    run({"store set PrivacyPolicy 1", "store set OnBoardMM 1", "load MainMenu", "seconds 6.1", "load MainMenu",
         "frames 2", "call mainmenu.OpenSetting"});
    GameObject& settings = named("SettingPanel");
    ASSERT_TRUE(settings.activeInHierarchy());
    for (const char* under : {"WelcomeBack", "QuitButton"}) {
        GameObject& o = named(under);
        // Rules out the empty success: without it, an undrawn button at -1 would count as lying
        // under the panel.
        ASSERT_GE(drawnAt(o), 0) << under << " is drawn";
        EXPECT_GT(drawnAt(settings), drawnAt(o)) << "the shade is drawn over " << under;
    }
}

TEST_F(ScreenLayout, StageOnesPuzzlePromptsLeaveWithTheWin) {
    run({"store set Tutorial 1", "store set Quest 1", "load MainScene", "call GameManager.StartFunction", "frames 1",
         "call GameManager.StartOk", "frames 3"});
    GameObject& prompts = named("puzzle canvas");
    ASSERT_TRUE(prompts.activeInHierarchy()) << "the hint and the tray are up while the task runs";
    // Setting the flag by hand stands in for solving the puzzle. The line after it runs the game
    // on so that the win can take effect.
    GameManager::instance->Success = true;
    run({"until GameManager.game_Success 6"});
    EXPECT_FALSE(prompts.activeInHierarchy());
    // The hint object is still expected to be found by name; it has merely dropped out of the
    // drawing order.
    EXPECT_EQ(drawnAt(named("puzzle hint")), -1);
}

}  // namespace
}  // namespace bc
