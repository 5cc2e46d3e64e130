// The stage finish ("finsh") for every stage: the common steps, then what
// the stage's row shows, hides, starts and ends.
#include "characters/WalkFixture.h"
#include "platform/CharacterAiDriver.h"
#include "platform/Minimap.h"

namespace walk_test {
namespace {

// One row per stage. The flags give the state expected right after the trigger call, before
// another frame runs, so anything a stage does later does not belong here.
struct FinishCase {
    int stage;
    bool stickOff;
    bool hidesDealer;
    bool hidesPlayer;
    bool hidesPartner;
    bool hudOff;       // GUIOF or the quick fade
    bool cutscene;     // timeline 1 starts
    bool succeeds;
    bool consumed;
};

// Runs each row through the same sequence: load the stage, show whatever a finish may hide,
// trigger the goal, and compare every column.
class StageFinish : public WalkTest, public ::testing::WithParamInterface<FinishCase> {
protected:
    // In stage 13 the dealer's Woman reacts to goals; in the other stages it is the player
    // avatar's. The checks on the marker and on g must ask the same Woman that was triggered.
    bc::GameObject* reactor() { return GetParam().stage == 13 ? gm().Dealer : gm().playerAvatar(); }
};

TEST_P(StageFinish, RunsTheStagesRow) {
    const FinishCase& c = GetParam();
    playStage(c.stage);
    // Each object starts visible, so one that is hidden afterwards was hidden by the finish, and a
    // false column proves that the finish left it alone.
    for (bc::GameObject* o : {gm().Dealer, gm().playerAvatar(), gm().partner(), gm().map}) o->setActive(true);
    reactor()->setActive(true);
    // The second goal is a witness: route() leaves it hidden, and a reaction that advanced the
    // list would show it.
    auto goals = route({"finsh", "bathDoor"});
    warnings();

    // Called directly instead of walking in, so that no frame passes between the reaction and the
    // checks.
    woman(reactor()).onTriggerEnter(volumeOf(goals[0]));

    EXPECT_FALSE(shown(goals[0]->child(0))) << "the marker goes";
    EXPECT_EQ(woman(reactor()).g, goals[0]);
    EXPECT_TRUE(gm().inDialogue);
    EXPECT_FALSE(shown(goals[1])) << "the finish never advances the list";
    EXPECT_EQ(shown(gm().joystick), !c.stickOff);
    EXPECT_EQ(shown(gm().Dealer), !c.hidesDealer);
    EXPECT_EQ(shown(gm().playerAvatar()), !c.hidesPlayer);
    EXPECT_EQ(shown(gm().partner()), !c.hidesPartner);
    // The minimap stands for the whole HUD in this column.
    EXPECT_EQ(shown(gm().map), !c.hudOff);
    EXPECT_EQ(shown(gm().stageTimeline(1)), c.cutscene);
    // Read before the next frame on purpose: once the director handles the outcome the flag may
    // already be taken, which is what stageSucceeded() in the fixture allows for.
    EXPECT_EQ(gm().Success, c.succeeds);
    // A consumed goal is still pending at this point, as destruction waits for the end of the
    // frame; consumed() accepts either state.
    EXPECT_EQ(consumed(goals[0]), c.consumed);
}

// The rows fall into four groups. Stages 0 to 3 and 14 run just the common steps. Stages 4, 5, 6
// and 9 start the cutscene and do not report success yet. Stages 7, 8, 10, 11 and 12 succeed at
// once without a cutscene. Stage 13 does neither, but takes away the stick and the HUD. Stage 9 is
// the single one that consumes its goal.
INSTANTIATE_TEST_SUITE_P(
    EveryStage, StageFinish,
    ::testing::Values(
        // stage, stick off, hides dealer / player / partner, HUD off, cutscene, success, consumed
        FinishCase{0, false, false, false, false, false, false, false, false},
        FinishCase{1, false, false, false, false, false, false, false, false},
        FinishCase{2, false, false, false, false, false, false, false, false},
        FinishCase{3, false, false, false, false, false, false, false, false},
        FinishCase{4, true, true, true, true, true, true, false, false},
        FinishCase{5, true, false, false, false, true, true, false, false},
        FinishCase{6, true, false, true, true, true, true, false, false},
        FinishCase{7, true, false, false, false, false, false, true, false},
        FinishCase{8, true, false, false, false, true, false, true, false},
        FinishCase{9, true, false, true, false, false, true, false, true},
        FinishCase{10, true, false, false, false, false, false, true, false},
        FinishCase{11, true, false, false, false, true, false, true, false},
        FinishCase{12, true, false, false, false, false, false, true, false},
        FinishCase{13, true, false, false, false, true, false, false, false},
        FinishCase{14, false, false, false, false, false, false, false, false}),
    [](const auto& info) { return "Stage" + std::to_string(info.param.stage); });

// Effects that belong to a few stages and so have no column in the table above.
class FinishDetails : public WalkTest {};

TEST_F(FinishDetails, StageFiveTakesTheStackOfBoxes) {
    playStage(5);
    // Shown first, because a box that was hidden from the start would pass the check without any
    // reaction.
    gm().Box[3]->setActive(true);
    auto goals = route({"finsh"});
    reach(goals[0]);
    EXPECT_FALSE(shown(gm().Box[3]));
}

TEST_F(FinishDetails, StageNineTurnsOffBothGameCameras) {
    playStage(9);
    // The two cameras are separate objects, so each is switched on here and checked on its own.
    gm().mainCamera->setActive(true);
    gm().mainCam->setActive(true);
    auto goals = route({"finsh"});
    reach(goals[0]);
    EXPECT_FALSE(shown(gm().mainCamera));
    EXPECT_FALSE(shown(gm().mainCam));
}

// Stages 7, 10 and 12 end on foot: the followers and the AI driver stop,
// the steered avatar takes the stick's input again, under the slow fade.
TEST_F(FinishDetails, OnFootFinishesStopTheFollowersAndHandTheAvatarBack) {
    for (int stage : {7, 10, 12}) {
        SCOPED_TRACE(stage);
        playStage(stage);
        bc::GameObject* player = gm().playerAvatar();
        bc::GameObject* partner = gm().partner();
        // From here to the minimap, every part is put into the opposite of its expected final
        // state, so each check below can fail if the finish skips that part.
        for (bc::GameObject* a : {player, partner}) a->getComponent<bc::NavAgent>()->setEnabled(true);
        partner->getComponent<FollowPlayer>()->setEnabled(true);
        player->getComponent<bc::CharacterAiDriver>()->setEnabled(true);
        player->getComponent<bc::CharacterUserInput>()->setEnabled(false);
        animatorOf(partner).setBool("walk", true);
        // Pointed at the dealer beforehand, so finding the player there afterwards shows that the
        // finish set it back.
        gm().map->getComponent<bc::Minimap>()->setPlayer(&gm().Dealer->transform());
        auto goals = route({"finsh"});
        reach(goals[0]);
        EXPECT_FALSE(partner->getComponent<bc::NavAgent>()->enabled());
        EXPECT_FALSE(player->getComponent<bc::NavAgent>()->enabled());
        EXPECT_FALSE(partner->getComponent<FollowPlayer>()->enabled());
        EXPECT_FALSE(player->getComponent<bc::CharacterAiDriver>()->enabled());
        EXPECT_TRUE(player->getComponent<bc::CharacterUserInput>()->enabled());
        EXPECT_EQ(gm().map->getComponent<bc::Minimap>()->player(), &player->transform());
        EXPECT_FALSE(animatorOf(partner).getBool("walk"));
        // The fade image is looked at after one frame. It appears with the quick fade too; what
        // marks the slow one is that the HUD stays, as the false HUD column of stages 7, 10 and 12
        // shows.
        engine.step();
        EXPECT_TRUE(shown(&gm().imageFade->gameObject())) << "the slow fade";
    }
}

TEST_F(FinishDetails, StageElevenStopsThePlayersWalk) {
    playStage(11);
    // Both flags are raised, since a finish that cleared "walk" alone would leave the avatar
    // running on the spot.
    animatorOf(gm().playerAvatar()).setBool("walk", true);
    animatorOf(gm().playerAvatar()).setBool("run", true);
    auto goals = route({"finsh"});
    reach(goals[0]);
    EXPECT_FALSE(animatorOf(gm().playerAvatar()).getBool("walk"));
    EXPECT_FALSE(animatorOf(gm().playerAvatar()).getBool("run"));
}

// Not consumed, the finish fires again for each entry.
TEST_F(FinishDetails, AFinishThatStaysReactsAgain) {
    playStage(3);
    auto goals = route({"finsh"});
    reach(goals[0]);
    // The two traces of the first reaction are undone by hand, so the second entry has something
    // to change. Stage 3 suits this because its finish leaves the goal in place.
    gm().inDialogue = false;
    goals[0]->child(0)->setActive(true);
    reach(goals[0]);
    EXPECT_TRUE(gm().inDialogue);
    EXPECT_FALSE(shown(goals[0]->child(0)));
}

}  // namespace
}  // namespace walk_test
