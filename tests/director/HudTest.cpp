// The HUD: the instruction and info panels, the tutorials, the HUD
// switches, camera targets and button sounds.
#include "director/DirectorFixture.h"

namespace director_test {
namespace {

// Adds helpers for the panel and the minimap. They look everything up through gm() on each call,
// so they stay right after another load.
class Hud : public DirectorTest {
protected:
    // Like startPlay, but stops with the panel open. The records are cleared so that a test sees
    // only what the OK itself causes.
    void openInstruction() {
        gm().StartFunction();
        engine.step();
        clearRecords();
    }
    // True only when all four parts are on: three images and the active flag of the frame's child
    // 0. A false result therefore means at least one is off, not that all are.
    bool minimapImagesOn() {
        bc::GameObject* frame = gm().map->child(0);
        return frame->getComponent<bc::Image>()->enabled() && shown(frame->child(0)) &&
               frame->child(1)->getComponent<bc::Image>()->enabled() &&
               gm().map->child(1)->getComponent<bc::Image>()->enabled();
    }
    bc::OrbitCamera* orbit() { return gm().mainCamera->getComponent<bc::OrbitCamera>(); }
};

TEST_F(Hud, InstructionSequenceOpensThePanelOneFrameLater) {
    // Stored value 1 means the tutorial has been done, the same value the tutorial pages write
    // when they close.
    store().setInt("Tutorial", 1);
    loadStage(3);
    gm().StartFunction();
    EXPECT_FALSE(shown(gm().CutSceneSkip));
    EXPECT_TRUE(shown(gm().FirstCheckPoint[3]));
    EXPECT_FALSE(shown(gm().stageTimeline(0)));
    EXPECT_FALSE(shown(gm().CutSceneObj[3]));
    EXPECT_TRUE(shown(gm().playerAvatar())) << "playerSet brings the family";
    // The call has already switched the scene over at this point, but the panel itself waits for
    // the next frame.
    EXPECT_FALSE(shown(gm().instructionPopUp));
    EXPECT_EQ(gm().DialogueString[5], "Husband: ok");

    engine.step();
    EXPECT_TRUE(shown(gm().instructionPopUp));
    EXPECT_FALSE(shown(gm().joystick));
    EXPECT_FALSE(shown(gm().pausebutton));
    EXPECT_EQ(gm().inst_Text->text(), "Go to park and get more coins to rent a new House...");
    EXPECT_EQ(gm().Info_Text->text(), gm().inst_Text->text());
    EXPECT_EQ(engine.timeScale(), 0);
    EXPECT_EQ(ads->take(), std::vector<std::string>{"ShowNativeBanner"});
    // The time scale is 0 here, so 60 frames pass without any game time and set_time must not
    // move.
    const float before = gm().set_time;
    runSeconds(1);
    EXPECT_FLOAT_EQ(gm().set_time, before) << "the timer stands still under the panel";
}

// The texts are compared exactly, with the trailing space in stage 5, the leading one in stage 11
// and their spelling as it stands. Tidying the strings would break this test.
TEST_F(Hud, InstructionTextsKeepTheirOwnSpaces) {
    loadStage(5);
    gm().Set_infoText();
    EXPECT_EQ(gm().inst_Text->text(), "Pack up your Luggage for house shifiting.. ");
    loadStage(11);
    gm().Set_infoText();
    EXPECT_EQ(gm().Info_Text->text(), " we can't live here anymore. Call the Dealer for new house at ground floor..");
    loadStage(15);
    // Stage 15 has no text of its own. The marker shows that Set_infoText leaves the label alone
    // rather than clearing it.
    gm().inst_Text->setText("unchanged");
    gm().Set_infoText();
    EXPECT_EQ(gm().inst_Text->text(), "unchanged");
}

// One table drives the whole check: each row loads its stage afresh, opens the panel, presses OK
// and compares HUD, ads, events, log and sound.
TEST_F(Hud, OkOfTheInstructionPanelStartsPlayByStage) {
    struct Case {
        int stage;
        bool joystick;
        bool rateUs;
        std::vector<std::string> events;
        // Expected log lines, an empty list meaning none. In this table only stages 0 to 3 write
        // one.
        std::vector<std::string> lines;
        bool chapterOpen = false;  // "SavedQuest" 10: stages 10 to 14 are the second chapter's levels
    };
    const Case cases[] = {
        {0, true, false, {"Game_Sart_Level_1"}, {"info: Start level 1"}},
        {1, false, false, {"Game_Sart_Level_2"}, {"info: Start level 2"}},
        {2, true, true, {"Game_Sart_Level_3"}, {"info: Start level 3"}},
        {3, true, false, {"Game_Sart_Level_4"}, {"info: Start level 4"}},
        {4, true, false, {"Game_Sart_Level_5"}, {}},
        {7, false, false, {"Game_Sart_Level_8"}, {}},
        {9, true, false, {"Game_Sart_Level_10"}, {}},
        {12, true, false, {}, {}},  // past the first chapter while the second is closed: no event
        {12, true, false, {"Game_Sart_Level_13"}, {}, true},  // the open chapter names its levels alike
        {14, true, false, {"Game_Sart_Level_15"}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage) + (c.chapterOpen ? " in the open chapter" : ""));
        store().setInt("Tutorial", 1);
        // Written on every turn, because a value left from the row before could decide whether the
        // chapter counts as open. Stage 12 is run both ways: no event with 0, "Game_Sart_Level_13"
        // with 10.
        store().setInt("SavedQuest", c.chapterOpen ? 10 : 0);
        loadStage(c.stage);
        openInstruction();
        // Hidden in the built scene, so it is shown by hand first; otherwise the check that OK
        // hides it would prove nothing.
        gm().discusionbackground->setActive(true);
        gm().StartOk();
        EXPECT_EQ(shown(gm().joystick), c.joystick);
        EXPECT_EQ(shown(gm().RateusCanvas), c.rateUs);
        EXPECT_FALSE(shown(gm().instructionPopUp));
        EXPECT_FALSE(shown(gm().discusionbackground));
        EXPECT_TRUE(shown(gm().TimerBar));
        EXPECT_TRUE(shown(gm().pausebutton));
        EXPECT_TRUE(shown(gm().scoreBg));
        EXPECT_TRUE(gm().timer_Text->enabled());
        EXPECT_EQ(engine.timeScale(), 1);
        // Stages 1 and 7 are played without joystick and minimap. Each shows an object of its own
        // from level2Obj instead, entry 11 or 13.
        const bool flat = c.stage == 1 || c.stage == 7;
        EXPECT_EQ(minimapImagesOn(), !flat);
        if (flat) {
            EXPECT_TRUE(shown(gm().level2Obj[c.stage == 1 ? 11 : 13]));
        }
        if (c.stage == 2) {
            EXPECT_TRUE(shown(gm().stageChild(0)));
        }
        // Both parts start disabled on the partner, so finding them on shows that OK made the
        // partner follow.
        if (c.stage == 4 || c.stage == 12) {
            EXPECT_TRUE(scriptOn(gm().partner(), "FollowPlayer")->enabled());
            EXPECT_TRUE(gm().partner()->getComponent<bc::NavAgent>()->enabled());
        }
        // The order counts: the banner goes away before the interstitial is asked for.
        EXPECT_EQ(ads->take(), (std::vector<std::string>{"HideNativeBanner", "ShowAdmobInterstial"}));
        // Event names count from 1, so stage 0 reports level 1 and stage 14 level 15.
        EXPECT_EQ(engine.analytics().takeRecent(), c.events);
        EXPECT_EQ(engine.log().takeRecent(), c.lines);
        EXPECT_EQ(engine.audio().takeRecent(), std::vector<std::string>{"touch@1"});
        // OK switches the orbit camera off and a sequence switches it on again, which is why the
        // state is checked on both sides of one frame.
        EXPECT_FALSE(gm().mainCamera->getComponent<bc::OrbitCamera>()->enabled()) << "re-initialised";
        engine.step();
        EXPECT_TRUE(gm().mainCamera->getComponent<bc::OrbitCamera>()->enabled());
    }
}

TEST_F(Hud, OkWhileInTheCarOrInADialogueEnablesTheCarAndStillShowsTheJoystick) {
    for (int stage : {6, 7}) {
        loadStage(stage);
        openInstruction();
        // Set by hand to reach the dialogue branch without playing a conversation. The car's
        // controller starts off in the built scene, so the check below sees a real change.
        gm().inDialogue = true;
        gm().StartOk();
        EXPECT_TRUE(gm().car()->getComponent<bc::CarController>()->enabled());
        // Only stage 7 of the two is played without a joystick, so the dialogue does not change
        // that rule.
        EXPECT_EQ(shown(gm().joystick), stage != 7);
    }
}

TEST_F(Hud, InfoPanelStopsTheTimerAndItsOkBringsTheHudBack) {
    loadStage(6);
    // Gets past the instruction panel and drops its ad calls, so the lists below hold only those
    // of the info panel.
    startPlay();
    // The panel is opened with the car's controller on. Child 5 of the car must go away together
    // with the joystick and the map, and come back with them.
    gm().car()->getComponent<bc::CarController>()->setEnabled(true);
    gm().InfoFunction();
    EXPECT_TRUE(shown(gm().infoPopUp));
    EXPECT_FALSE(gm().timeControl);
    EXPECT_EQ(engine.timeScale(), 0);
    EXPECT_FALSE(shown(gm().joystick));
    EXPECT_FALSE(shown(gm().map));
    EXPECT_FALSE(shown(gm().car()->child(5)));
    EXPECT_EQ(gm().Info_Text->text(), "Go to your new house...");
    // take() empties the list, so the check after infoOk sees only the later call.
    EXPECT_EQ(ads->take(), std::vector<std::string>{"ShowNativeBanner"});

    gm().infoOk();
    EXPECT_FALSE(shown(gm().infoPopUp));
    EXPECT_TRUE(gm().timeControl);
    EXPECT_EQ(engine.timeScale(), 1);
    EXPECT_TRUE(shown(gm().map));
    EXPECT_TRUE(shown(gm().joystick));
    EXPECT_TRUE(shown(gm().car()->child(5)));
    EXPECT_EQ(ads->take(), std::vector<std::string>{"HideNativeBanner"});
}

TEST_F(Hud, InfoOkInTheFlatStagesLeavesTheHudAway) {
    // These are the stages played without joystick and minimap. Closing the panel must not bring
    // those two back, while the timer bar and info button do return.
    for (int stage : {1, 7}) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        loadStage(stage);
        startPlay();
        gm().InfoFunction();
        gm().infoOk();
        EXPECT_FALSE(shown(gm().joystick));
        EXPECT_FALSE(shown(gm().map));
        EXPECT_TRUE(shown(gm().TimerBar));
        EXPECT_TRUE(shown(gm().Infobtn));
    }
}

TEST_F(Hud, InfoButtonDuringTheTutorialOnlyStopsTheTimer) {
    loadStage(6);
    startPlay();
    // Set by hand in place of running the tutorial. The button then stops the timer through
    // timeControl alone: no panel opens and the time scale stays 1.
    gm().tutorialShowing = true;
    gm().InfoFunction();
    EXPECT_FALSE(gm().timeControl);
    EXPECT_FALSE(shown(gm().infoPopUp));
    EXPECT_EQ(engine.timeScale(), 1);
    EXPECT_TRUE(shown(gm().joystick));
}

TEST_F(Hud, InStageTutorialPagesLeadToTheInstructionWith200Seconds) {
    loadStage(6);
    gm().x = 1;
    gm().tutorial();
    EXPECT_FALSE(shown(gm().toturial)) << "switched off by the scene";
    gm().x = 0;
    gm().tutorialShowing = true;
    gm().tutorial();
    EXPECT_TRUE(shown(gm().toturial));
    EXPECT_TRUE(shown(gm().toturial->child(0)));
    EXPECT_EQ(engine.timeScale(), 0);

    // Each press hides the page before and shows the next, so three presses lead from child 0 to
    // child 3, the last of the four pages.
    for (int page = 1; page <= 3; ++page) {
        gm().okTtorial();
        EXPECT_FALSE(shown(gm().toturial->child(page - 1)));
        EXPECT_TRUE(shown(gm().toturial->child(page)));
        EXPECT_EQ(gm().y, page);
    }
    EXPECT_TRUE(shown(gm().joystick)) << "the third page teaches it";
    // With the last page up, this press closes the panel, sets the timer to 200 and lets time run
    // again. The instruction panel follows one frame later.
    gm().okTtorial();
    EXPECT_FALSE(shown(gm().toturial));
    EXPECT_FALSE(gm().tutorialShowing);
    EXPECT_FLOAT_EQ(gm().set_time, 200);
    EXPECT_EQ(engine.timeScale(), 1);
    engine.step();
    EXPECT_TRUE(shown(gm().instructionPopUp));

    // A further press repeats the last step: the instruction again, 200 s again.
    gm().instructionPopUp->setActive(false);
    // Any value other than 200 will do; it proves that the next press sets the timer again.
    gm().set_time = 50;
    gm().okTtorial();
    EXPECT_EQ(gm().y, 3);
    EXPECT_FLOAT_EQ(gm().set_time, 200);
    engine.step();
    EXPECT_TRUE(shown(gm().instructionPopUp));
}

TEST_F(Hud, SkippingTheInStageTutorialAlsoGives200Seconds) {
    loadStage(6);
    gm().tutorial();
    // Leaves from the first page. The result must match reading all the pages: joystick shown, 200
    // seconds and the instruction panel on the next frame.
    gm().nottoturial();
    EXPECT_FALSE(shown(gm().toturial));
    EXPECT_TRUE(shown(gm().joystick));
    EXPECT_FLOAT_EQ(gm().set_time, 200);
    engine.step();
    EXPECT_TRUE(shown(gm().instructionPopUp));
}

TEST_F(Hud, TutorialPagesMoveOnePageAPressThenLeaveTheSkipButton) {
    loadStage(0);  // a fresh install: the first page is up
    auto* pages = gm().gameObject().getComponent<Tutorials>();
    bc::GameObject& panel = pages->tutorialPanel->gameObject();
    EXPECT_TRUE(shown(pages->camera));
    EXPECT_EQ(engine.audio().takeRecent().size(), 0u) << "the records were cleared after the load";
    // Page 0 is up from the start, so two presses lead to page 2, the last of the three. The skip
    // button must stay hidden until the panel closes.
    pages->tutorialOk();
    pages->tutorialOk();
    EXPECT_FALSE(shown(panel.child(1)));
    EXPECT_TRUE(shown(panel.child(2)));
    EXPECT_FALSE(shown(gm().CutSceneSkip));
    EXPECT_EQ(engine.audio().takeRecent(), (std::vector<std::string>{"touch@1", "touch@1"}));

    pages->tutorialOk();  // the fourth call of a three-page panel closes it
    EXPECT_FALSE(shown(&panel));
    EXPECT_FALSE(shown(pages->camera));
    EXPECT_TRUE(shown(gm().CutSceneSkip));
    // Closing the pages stores that the tutorial is done, the value other tests write themselves
    // before loading.
    EXPECT_EQ(store().getInt("Tutorial"), 1);
}

TEST_F(Hud, HudSwitchesShowAndHideTheirParts) {
    // Stage 6 is one of those with a minimap, so GUION has all the parts to show.
    loadStage(6);
    gm().GUION();
    EXPECT_TRUE(shown(gm().map));
    EXPECT_TRUE(minimapImagesOn());
    for (bc::GameObject* part : {gm().TimerBar, gm().pausebutton, gm().Infobtn, gm().scoreBg}) EXPECT_TRUE(shown(part));
    // Must undo each part that GUION showed, the minimap's images included, not just hide the map
    // object around them.
    gm().GUIOF();
    EXPECT_FALSE(shown(gm().map));
    EXPECT_FALSE(minimapImagesOn());
    for (bc::GameObject* part : {gm().TimerBar, gm().pausebutton, gm().Infobtn, gm().scoreBg}) EXPECT_FALSE(shown(part));
    gm().ControllsOn();
    EXPECT_TRUE(shown(gm().joystick));
    gm().JoySticOff();
    EXPECT_FALSE(shown(gm().joystick));
}

// Checks whom the orbit camera follows after the call, and in the dealer's stages also who loses
// control.
TEST_F(Hud, DealerCameAngelFollowsThePartnerOrTheDealerByStage) {
    struct Case {
        int stage;
        int followed;  // 0 nobody, 1 the partner, 2 the dealer
    };
    for (const Case c : {Case{5, 2}, Case{12, 2}, Case{6, 1}, Case{13, 1}, Case{4, 0}}) {
        SCOPED_TRACE("stage " + std::to_string(c.stage));
        loadStage(c.stage);
        engine.step();
        // Clears whatever target the start-up set, so the result can come only from the call
        // below. In stage 4 the target must still be null afterwards.
        orbit()->setTarget(nullptr);
        gm().DealerCameAngel();
        bc::GameObject* expected = c.followed == 1 ? gm().partner() : c.followed == 2 ? gm().Dealer : nullptr;
        EXPECT_EQ(orbit()->target(), expected ? &expected->transform() : nullptr);
        if (c.followed == 2) {
            // When the dealer is followed, the minimap centres on him too and the player's Woman
            // script goes off. The player's joystick driver is switched off only in stage 12 and
            // stays on in stage 5.
            EXPECT_EQ(gm().map->getComponent<bc::Minimap>()->player(), &gm().Dealer->transform());
            EXPECT_FALSE(scriptOn(gm().playerAvatar(), "Woman")->enabled());
            EXPECT_EQ(gm().playerAvatar()->getComponent<bc::JoystickDriver>()->enabled(), c.stage != 12);
        }
    }
}

TEST_F(Hud, CameraReinitialisationWaitsForGameTime) {
    loadStage(6);
    // The sequence switches the camera off at once, before any frame has run, and on again after a
    // short wait.
    gm().startSequence(gm().FCameOnOf());
    EXPECT_FALSE(orbit()->enabled());
    engine.setTimeScale(0);
    // Sixty frames at time scale 0 add no game time, so the wait must not end here.
    runSeconds(1);
    EXPECT_FALSE(orbit()->enabled());
    engine.setTimeScale(1);
    // This is 9 frames at 60 per second, enough for the wait to end once time runs again.
    runSeconds(0.15);
    EXPECT_TRUE(orbit()->enabled());
}

TEST_F(Hud, ButtonSoundsAndTheRunButton) {
    loadStage(6);
    gm().Play_ButtonClickSound();
    gm().Running();
    gm().WalkingSound();
    gm().ButtonActiveSound();
    gm().OnClick();
    EXPECT_TRUE(shown(gm().btnSound));
    // One sound for each of the five calls, in the order they were made. Only the footstep is
    // played at a lower volume, 0.3.
    EXPECT_EQ(engine.audio().takeRecent(),
              (std::vector<std::string>{"touch@1", "touch@1", "footstep@0.3", "announce@1", "click@1"}));
    gm().RumMe(true);
    EXPECT_TRUE(bc::CharacterUserInput::run(engine));
    // The same method is also reached by name through the operations list. Invoking it with 0 must
    // act as false and end the run that the direct call started.
    const bc::Operation* op = bc::findOperation(gm().operations(), "RumMe");
    // Has to be an ASSERT, because the next line dereferences the pointer.
    ASSERT_NE(op, nullptr);
    op->invoke(gm(), 0);
    EXPECT_FALSE(bc::CharacterUserInput::run(engine));
}

}  // namespace
}  // namespace director_test
