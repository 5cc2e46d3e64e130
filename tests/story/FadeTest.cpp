// The screen fades, the skip of the opening cutscene and the cutscenes the
// director drives itself.
#include "director/DirectorFixture.h"

namespace director_test {
namespace {

// These tests step the engine by short amounts and check what the player would see on each side of
// a timed change. The two helpers read a fade from its image object, so a test can tell a
// half-dark screen from one whose image is off.
class Fades : public DirectorTest {
protected:
    // The darkness is read from the CanvasGroup on the image's own object, not from the image's
    // colour. An image without that component would be dereferenced as null here.
    float alpha(bc::Image* image) { return image->gameObject().getComponent<bc::CanvasGroup>()->alpha(); }
    // Both the object and its Image component must be on, so switching off either one counts as no
    // fade.
    bool fadeShown(bc::Image* image) { return shown(&image->gameObject()) && image->enabled(); }
};

TEST_F(Fades, QuickFadeGoesDarkHoldsAndClearsThenBringsTheHudBack) {
    loadStage(6);
    gm().GUION();
    gm().ImageFade();
    EXPECT_FALSE(shown(gm().map)) << "the HUD goes at once";
    EXPECT_FALSE(fadeShown(gm().imageFade)) << "the image comes a frame later";
    runSeconds(0.15);
    EXPECT_TRUE(fadeShown(gm().imageFade));
    EXPECT_GT(alpha(gm().imageFade), 0.3f);
    EXPECT_LT(alpha(gm().imageFade), 1.0f);
    runSeconds(0.2);
    EXPECT_GE(alpha(gm().imageFade), 1.0f);  // dark after about 0.27 s
    // This reaches 1.15 s in total. Dark at about 0.27 s plus a full second of holding gives about
    // 1.27 s, so the screen must still be completely dark here and partly clear at the next check,
    // 1.4 s.
    runSeconds(0.8);
    EXPECT_FLOAT_EQ(alpha(gm().imageFade), 1.0f) << "dark for a second";
    runSeconds(0.25);
    EXPECT_LT(alpha(gm().imageFade), 1.0f);
    EXPECT_FALSE(shown(gm().map));
    runSeconds(0.3);
    EXPECT_FALSE(fadeShown(gm().imageFade));
    EXPECT_TRUE(shown(gm().map));
    EXPECT_TRUE(shown(gm().pausebutton));
}

TEST_F(Fades, QuickFadeRestartedBeforeItClearedFadesInAgain) {
    loadStage(6);
    gm().ImageFade();
    runSeconds(0.5);
    ASSERT_FLOAT_EQ(alpha(gm().imageFade), 1.0f);
    // The second call comes while the screen is fully dark. Alpha under 0.1 one frame later shows
    // that the fade starts over from clear instead of continuing from 1.
    gm().ImageFade();
    engine.step();
    EXPECT_LT(alpha(gm().imageFade), 0.1f);
    // About 1.72 s have now passed since the first call but only 1.22 s since the second, which is
    // still in its dark hold. The map can therefore only have been brought back by the first fade.
    runSeconds(1.2);
    EXPECT_TRUE(shown(gm().map)) << "the first fade ended with its own GUION";
}

TEST_F(Fades, SlowFadeTakesHalfASecondEachWayAndLeavesTheHud) {
    loadStage(6);
    // The HUD is hidden beforehand so that the last check means something: if the slow fade called
    // GUION as the quick one does, the map would be visible at the end.
    gm().GUIOF();
    gm().StartFader();
    runSeconds(0.3);
    EXPECT_LT(alpha(gm().imageFade), 1.0f);
    runSeconds(0.3);
    EXPECT_GE(alpha(gm().imageFade), 1.0f);
    // The checks fall at 0.3, 0.6, 1.9 and 2.3 s, so the image has to last past 1.9 s and be gone
    // by 2.3 s.
    runSeconds(1.3);
    EXPECT_TRUE(fadeShown(gm().imageFade));
    runSeconds(0.4);
    EXPECT_FALSE(fadeShown(gm().imageFade));
    EXPECT_FALSE(shown(gm().map));
}

TEST_F(Fades, SkippingTheOpeningCutsceneResumesTheLinesAfterItAndOpensTheInstruction) {
    store().setInt("Tutorial", 1);
    loadStage(2);
    gm().discusionbackground->setActive(true);
    gm().Disscussion();
    EXPECT_EQ(GameManager::dialogueCounter, 1);
    gm().ImageFade();
    runSeconds(0.1);

    gm().SkipStartCutScene();
    EXPECT_EQ(GameManager::dialogueCounter, gm().skipDialogue[2]);
    EXPECT_EQ(GameManager::dialogueCounter, 3);
    EXPECT_FALSE(shown(gm().CutSceneSkip));
    EXPECT_FALSE(shown(gm().discusionbackground));
    EXPECT_FALSE(fadeShown(gm().imageFade)) << "a quick fade in progress vanishes";
    EXPECT_EQ(engine.log().takeRecent(), std::vector<std::string>{"info: Dialogue Counter: 3"});

    runSeconds(0.6);
    // The skip darkens the screen with imageFade1, a different image from the quick fade's
    // imageFade, so the two have to be checked separately.
    EXPECT_TRUE(fadeShown(gm().imageFade1));
    EXPECT_TRUE(shown(gm().stageTimeline(0))) << "the cutscene runs on under the dark screen";
    runSeconds(1.1);
    EXPECT_FALSE(shown(gm().stageTimeline(0)));
    EXPECT_TRUE(shown(gm().instructionPopUp));
    EXPECT_EQ(engine.timeScale(), 0);
    // The value is captured, not assumed to be 1, because only more than 0.9 is required at the
    // moment time stops. With the time scale at 0, two more seconds of frames must leave it
    // unchanged.
    const float dark = alpha(gm().imageFade1);
    EXPECT_GT(dark, 0.9f);
    runSeconds(2);
    EXPECT_FLOAT_EQ(alpha(gm().imageFade1), dark) << "the screen clears only after OK";

    gm().StartOk();
    runSeconds(0.6);
    EXPECT_FALSE(fadeShown(gm().imageFade1));
    gm().Disscussion();
    EXPECT_EQ(gm().discusion->text(), "Stage 2 line 3");
}

TEST_F(Fades, LevelOneCutScenePlaysTheOpeningTimeline) {
    loadStage(12);
    gm().LevelOneCutScene();
    EXPECT_TRUE(shown(gm().stageTimeline(0)));
    EXPECT_TRUE(shown(gm().CutSceneObj[12]));
}

TEST_F(Fades, CoffeeRequestPlaysItsStepsAndEndsInTheInstruction) {
    store().setInt("car1", 0);
    store().setInt("car2", 1);
    loadStage(5);
    // The objects are fetched before the cutscene starts because it destroys some of them. Once
    // the first child is gone, child(0) would name a different object.
    bc::GameObject* room = gm().stageChild(0);
    bc::GameObject* first = room->child(0);
    bc::GameObject* second = room->child(1);
    // The figure is switched off and the skip button on, so that the checks below can only pass if
    // the cutscene changes both.
    first->child(1)->setActive(false);
    gm().SkipDialogueBtn->setActive(true);
    gm().CutSccen0();
    EXPECT_FALSE(shown(gm().SkipDialogueBtn));
    runSeconds(0.15);
    EXPECT_TRUE(shown(first->child(1))) << "the pair's own figure";
    EXPECT_TRUE(animatorOn(gm().playerAvatar())->getBool("coffee"));
    // Waits are written as the sum of the cutscene's own steps plus 0.05 s, three frames of
    // margin, so a changed step shows which term to adjust.
    runSeconds(4 + 1 + 0.05);
    EXPECT_TRUE(first->isDestroyed());
    EXPECT_TRUE(shown(second));
    runSeconds(1);
    EXPECT_TRUE(shown(gm().discusionbackground));
    EXPECT_EQ(gm().discusion->text(), "Hunny: Please Give me a cup of Coffee...");
    runSeconds(3);
    EXPECT_EQ(gm().discusion->text(), "Partner:ok coming.......");
    runSeconds(2);
    EXPECT_FALSE(shown(gm().discusionbackground));
    runSeconds(1 + 1 + 0.05);
    EXPECT_TRUE(room->isDestroyed());
    EXPECT_FALSE(gm().timer_Text->enabled());
    EXPECT_TRUE(shown(gm().TimerBar));
    // The instruction is checked one frame after the room is destroyed, as in the other cutscene
    // tests that end this way.
    engine.step();
    EXPECT_TRUE(shown(gm().instructionPopUp));
}

TEST_F(Fades, ScriptedIntroHidesTheFamilyThenHandsOver) {
    loadStage(9);
    gm().Dealer->setActive(true);
    gm().startSequence(gm().cutSceenWait());
    runSeconds(0.55);
    EXPECT_FALSE(shown(gm().playerAvatar()));
    EXPECT_FALSE(shown(gm().partner()));
    EXPECT_FALSE(shown(gm().Dealer));
    runSeconds(10 + 1 + 4 + 1 + 0.05);
    EXPECT_TRUE(shown(gm().playerAvatar()));
    EXPECT_TRUE(shown(gm().Dealer));
    EXPECT_TRUE(shown(gm().stageChild(0))) << "the old child 1 moved up";
    engine.step();
    EXPECT_TRUE(shown(gm().instructionPopUp));
}

TEST_F(Fades, FurnitureDeliveryShowsThePiecesAndGivesTheControlsBack) {
    loadStage(8);
    engine.step();
    animatorOn(gm().partner())->setBool("call", true);
    gm().joystick->setActive(false);
    gm().startSequence(gm().VehicleCutScene());
    // No frame has run since startSequence, so the part of the sequence before its first wait must
    // run within that call.
    EXPECT_FALSE(animatorOn(gm().partner())->getBool("call"));
    runSeconds(1.05);
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(shown(gm().stageChild(i)));
    // The pointer is kept because stageChild(1) may name another piece after this one is
    // destroyed.
    bc::GameObject* first = gm().stageChild(1);
    runSeconds(4);
    EXPECT_TRUE(first->isDestroyed());
    EXPECT_FALSE(shown(gm().joystick));
    runSeconds(1.05);
    EXPECT_TRUE(shown(gm().joystick));
    EXPECT_TRUE(shown(gm().map));
}

TEST_F(Fades, CustomCutSceneShowsItsCameraForFiveSeconds) {
    loadStage(6);
    engine.step();
    auto* custom = gm().gameObject().getComponent<CustomCutScene>();
    custom->lvl1cutScene();
    EXPECT_FALSE(shown(gm().joystick));
    EXPECT_TRUE(shown(custom->CutSceneCam));
    EXPECT_TRUE(shown(custom->TextPanel));
    EXPECT_TRUE(shown(custom->lvl1ObjectOn[0]));
    EXPECT_FALSE(shown(custom->lvl1ObjectOff[0]));
    // Five seconds plus three frames of margin at 60 frames per second.
    runSeconds(5.05);
    EXPECT_FALSE(shown(custom->CutSceneCam));
    EXPECT_FALSE(shown(custom->TextPanel));
    engine.step();
    EXPECT_TRUE(shown(gm().instructionPopUp));
}

}  // namespace
}  // namespace director_test
