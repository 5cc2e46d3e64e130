// The driver's `goal` and `reach` on the real game scene.
#include <gtest/gtest.h>

#include <string>

#include "driver/DriverGame.h"
#include "driver/DriverSession.h"
#include "driver/GoalReach.h"
#include "director/GameManager.h"
#include "platform/Engine.h"
#include "director/CheckpointList.h"

namespace {

// Sends text lines to a driven game and compares the formatted answers, where a leading "="
// carries a value and "!" a refusal. Most tests first bring a stage into play with play(), then
// use `goal` to read the current goal and `reach` to move an actor into it. The effects are read
// back through further lines, such as a button's visibility or an object's position. GameManager's
// static state outlives a single game, so the fixture resets it for each test.
class WalkDriver : public ::testing::Test {
protected:
    // The members are built before this body runs, so the reset comes after the game is made but
    // before a test line loads a scene.
    WalkDriver() {
        GameManager::instance = nullptr;
        GameManager::dialogueCounter = 0;
    }

    // Failures are not asserted here but handed back as text, so that a test can check a refusal
    // as easily as a value.
    std::string send(const std::string& line) {
        bc::SessionStep step = session.execute(bc::InputLine{line, 1, false});
        return bc::formatResponse(step.response);
    }
    // Loads the stage and closes its instruction panel, as a player would.
    void play(int stage) {
        // The store is filled before the load so that the scene starts with these values. The
        // panel's button is pressed only after the wait for the panel has succeeded.
        send("store set Quest " + std::to_string(stage));
        send("store set Tutorial 1");
        ASSERT_EQ(send("load MainScene"), "= \"MainScene\"");
        ASSERT_EQ(send("until GameManager.instructionPopUp 30").substr(0, 1), "=");
        ASSERT_EQ(send("press \"#instruction OK\""), "= null");
    }
    double now() { return game.engine().time().time; }
    GameManager& gm() { return *game.engine().findObjectOfType<GameManager>(true); }

    bc::DriverGame game;
    bc::DriverSession session{game};
};

TEST_F(WalkDriver, BothNeedTheGameScene) {
    EXPECT_EQ(send("goal").substr(0, 1), "!");
    EXPECT_EQ(send("reach").substr(0, 1), "!");
    send("load MainMenu");
    // From the menu, the refusal has to name the line that would help.
    EXPECT_NE(send("goal").find("load MainScene"), std::string::npos);
}

TEST_F(WalkDriver, ReachWalksIntoTheCurrentGoalAndItsReactionRuns) {
    play(12);
    EXPECT_EQ(send("goal"), "= {\"name\":\"D's kerb\",\"tag\":\"car\"}");
    const double before = now();
    EXPECT_EQ(send("reach"), "= \"car\"");
    // Game time, not real time, is limited to 2 s; the small margin allows for rounding in the
    // clock's sum.
    EXPECT_LE(now() - before, 2.0 + 1e-6);
    // The button shows that the goal's reaction ran, and the next check that the current goal
    // moved on from "car" to "piks".
    EXPECT_EQ(send("visible GameManager.sitCarbtn"), "= true");
    EXPECT_EQ(send("goal"), "= {\"name\":\"the end of D's street\",\"tag\":\"piks\"}");
}

TEST_F(WalkDriver, WhileDrivingTheDefaultActorIsTheCar) {
    play(12);
    send("reach");
    send("press GameManager.sitCarbtn");
    send("seconds 2.5");
    EXPECT_EQ(send("reach"), "= \"piks\"");
    EXPECT_EQ(send("reach"), "= \"CoinCollection\"");
    EXPECT_EQ(send("text GameManager.ScoreText"), "= \"20\"");
    // The answer carries only the tag, so two coin goals in a row read the same; the score is
    // checked between them.
    EXPECT_EQ(send("reach"), "= \"CoinCollection\"");
    EXPECT_EQ(send("reach"), "= \"leave\"");
    EXPECT_EQ(send("visible GameManager.leavCarbtn"), "= true");
}

TEST_F(WalkDriver, ReachIsRefusedWhileTimeIsStopped) {
    // play() is not used here, because it closes the instruction panel, and the open panel is what
    // keeps game time stopped.
    send("store set Quest 12");
    send("load MainScene");
    send("until GameManager.instructionPopUp 30");
    const std::string answer = send("reach");
    EXPECT_NE(answer.find("game time is stopped"), std::string::npos) << answer;
    EXPECT_EQ(send("goal"), "= {\"name\":\"D's kerb\",\"tag\":\"car\"}") << "nothing moved";
}

TEST_F(WalkDriver, ReachRefusesAGoalWithoutATriggerAndBadLines) {
    play(12);
    // The first argument is the actor and the second the goal to use in place of the current one.
    EXPECT_NE(send("reach GameManager.woman1[0] GameManager.Dealer").find("no trigger volume"), std::string::npos);
    EXPECT_EQ(send("reach a b c").substr(0, 1), "!");
    EXPECT_EQ(send("goal extra").substr(0, 1), "!");
}

TEST_F(WalkDriver, ReachNamesTheActor) {
    play(12);
    EXPECT_EQ(send("reach GameManager.woman1[0]"), "= \"car\"");
}

// Stage 6's doorstep: the larger finish line is crossed first and puts the
// avatar on the mat; "finsh" inside it then hides the couple.
TEST_F(WalkDriver, ARiderAroundTheGoalIsCrossedFirst) {
    play(6);
    send("reach");
    send("press GameManager.sitCarbtn");
    send("seconds 2.5");
    for (int i = 0; i < 5; ++i) send("reach");
    send("press GameManager.leavCarbtn");
    send("seconds 3");
    EXPECT_EQ(send("goal"), "= {\"name\":\"D's doorstep\",\"tag\":\"finsh\"}");
    // Read before the last reach, so that the avatar's position afterwards can be compared with
    // the mat itself.
    const std::string doorstep = send("pos GameManager.levels[6]/0/0");
    EXPECT_EQ(send("reach"), "= \"finsh\"");
    EXPECT_EQ(send("pos GameManager.woman1[0]"), doorstep) << "the line put the avatar on the mat";
    send("frames 2");
    EXPECT_EQ(send("visible GameManager.woman1[0]"), "= false");
    EXPECT_EQ(send("visible GameManager.timeLine[6].timeLine[1]"), "= true");
}

TEST_F(WalkDriver, GoalIsNullOnceOnlyTheEndMarkerIsLeft) {
    play(11);
    bc::GameObject* list = checkpointList(gm());
    // Stops one short of the end: of 4 children, 0, 1 and 2 go. The index moves forward during the
    // removal, so the loop counts on children staying in the list until a frame runs.
    for (int i = 0; i + 1 < list->childCount(); ++i) game.engine().destroy(list->child(i));
    // The marker is made active so that the null answer comes from its being the end marker, not
    // from its being switched off.
    list->child(list->childCount() - 1)->setActive(true);
    send("frames 1");
    EXPECT_EQ(send("goal"), "= null");
    EXPECT_NE(send("reach").find("no current goal"), std::string::npos);
}

}  // namespace
