// Escape and the window's focus as the game answers them (the window calls
// these; here they are called on a driven game).
#include <gtest/gtest.h>

#include <string>

#include "director/GameManager.h"
#include "driver/DriverGame.h"
#include "driver/DriverSession.h"
#include "driver/JsonMatch.h"
#include "frontend/vidmngr.h"
#include "launch/WindowConventions.h"
#include "platform/Engine.h"

namespace bc {
namespace {

// Calls goBack and pauseForFocusLoss on a driven game and reads the outcome back as visible
// panels, time scale and current scene. Both calls return whether they acted, and the tests run
// frames before looking at the panels, because the effect need not show within the call. The
// helpers stage() and menu() bring the game to a starting screen, and like shown() and escape()
// they go through value(), which reports a failed driver line as a test failure.
class Conventions : public ::testing::Test {
protected:
    // Each test is a fresh run of the game: the menu's intro plays again.
    void SetUp() override {
        // These are statics, so a value left by an earlier test in the same process would
        // otherwise carry over into this one.
        vidmngr::vid = false;
        GameManager::loadingCanvas = false;
    }
    // The check is non-fatal because a fatal one cannot be used in a function that returns a
    // value.
    nlohmann::json value(const std::string& line) {
        SessionStep step = session.execute(InputLine{line, 1, false});
        EXPECT_FALSE(step.response.isFailure()) << line << ": " << step.response.message();
        return step.response.value();
    }
    // Compared as JSON, so an answer that is not a boolean counts as not shown instead of
    // throwing.
    bool shown(const std::string& ref) { return value("visible " + ref) == true; }
    // Escape, then the frame in which the press's steps run.
    bool escape() {
        // The result is taken before the frames run: it tells whether the press was accepted, not
        // whether a panel has closed yet.
        const bool pressed = goBack(game.engine());
        value("frames 2");
        return pressed;
    }
    // Returns with the instruction panel still open, so a test has to close it before the stage is
    // in play.
    void stage(int n) {
        value("store set Quest " + std::to_string(n));
        value("store set Toturial 1");
        value("load MainScene");
        value("until GameManager.instructionPopUp 30");
    }
    void menu() {
        // Without this value the privacy policy comes up after the intro and holds the menu.
        value("store set PrivacyPolicy 1");
        value("store set OnBoardMM 1");  // the first visit's hint was seen
        value("load MainMenu");
        value("seconds 7");  // the intro, then the menu
        ASSERT_TRUE(shown("mainmenu.MainMenu"));
    }

    DriverGame game;
    DriverSession session{game};
};

TEST_F(Conventions, EscapeInAStageClosesTheTopPanelElsePauses) {
    stage(2);
    ASSERT_TRUE(escape()) << "the instruction panel";
    EXPECT_FALSE(shown("GameManager.instructionPopUp"));
    // Time runs again although the rate-us panel is up, so that panel does not stop the stage.
    EXPECT_EQ(value("timescale"), 1);
    ASSERT_TRUE(shown("GameManager.RateusCanvas")) << "stage 2 asks for a rating as it begins";
    ASSERT_TRUE(escape()) << "the rate-us panel";
    EXPECT_FALSE(shown("GameManager.RateusCanvas"));

    // With no panel left to close, the same key now pauses: the time scale goes to 0, and the next
    // press brings it back to 1.
    ASSERT_TRUE(escape()) << "in play";
    EXPECT_TRUE(shown("GameManager.pause"));
    EXPECT_EQ(value("timescale"), 0);
    ASSERT_TRUE(escape()) << "the pause panel";
    EXPECT_FALSE(shown("GameManager.pause"));
    EXPECT_EQ(value("timescale"), 1);

    value("call GameManager.InfoFunction");
    value("frames 2");
    ASSERT_TRUE(shown("GameManager.infoPopUp"));
    ASSERT_TRUE(escape()) << "the info panel";
    EXPECT_FALSE(shown("GameManager.infoPopUp"));
    EXPECT_FALSE(shown("GameManager.pause")) << "one Escape closes one thing";
}

TEST_F(Conventions, EscapeInTheMenuOpensTheQuitDialogAndClosesPanels) {
    menu();
    ASSERT_FALSE(shown("mainmenu.exitScreen"));
    ASSERT_TRUE(escape());
    EXPECT_TRUE(shown("mainmenu.exitScreen")) << "the quit dialog";
    // A second Escape takes the dialog back; it does not confirm it.
    ASSERT_TRUE(escape());
    EXPECT_FALSE(shown("mainmenu.exitScreen"));
    EXPECT_EQ(value("quit"), false) << "Escape never quits without the dialog's yes";

    value("press #SettingsButton");
    value("frames 2");
    ASSERT_TRUE(shown("mainmenu.SettingPanel"));
    ASSERT_TRUE(escape());
    EXPECT_FALSE(shown("mainmenu.SettingPanel"));
    // The press that closed the settings must not also open the quit dialog.
    EXPECT_FALSE(shown("mainmenu.exitScreen"));
}

TEST_F(Conventions, EscapeLeavesThePrivacyPolicyWaitingAndTakesTheShopBack) {
    // The menu is loaded directly, since menu() would store the policy as accepted.
    value("load MainMenu");
    value("seconds 6.2");
    ASSERT_TRUE(shown("mainmenu.privacyPolicy"));
    EXPECT_FALSE(escape()) << "the privacy policy waits for its accept";
    EXPECT_FALSE(shown("mainmenu.exitScreen"));

    // The shop: its first-visit hint goes first, then the screen's Back.
    value("load Inappurchase");
    value("seconds 1");
    ASSERT_TRUE(escape());
    // The first press is spent on the hint, so the scene must still be the shop; only the second
    // one leaves it.
    ASSERT_EQ(value("scene"), "Inappurchase");
    ASSERT_TRUE(escape());
    value("seconds 6");
    EXPECT_EQ(value("scene"), "MainMenu");
}

// The call returns true only for a running stage. It is refused under the instruction panel, when
// already paused, and in the menu.
TEST_F(Conventions, LosingTheFocusPausesAStageInPlayOnly) {
    stage(3);
    EXPECT_FALSE(pauseForFocusLoss(game.engine())) << "the instruction panel already holds the stage";
    value("press \"#instruction OK\"");
    value("frames 2");
    ASSERT_TRUE(pauseForFocusLoss(game.engine()));
    value("frames 2");
    EXPECT_TRUE(shown("GameManager.pause"));
    EXPECT_EQ(value("timescale"), 0);
    EXPECT_FALSE(pauseForFocusLoss(game.engine())) << "already paused";

    menu();
    EXPECT_FALSE(pauseForFocusLoss(game.engine()));
}

}  // namespace
}  // namespace bc
