// The car's goals: waypoints, coins, the house remarks, the park arrival
// and the drop-off, including "leave" in stages 2 and 11.
#include "characters/WalkFixture.h"
#include "platform/ui/Canvas.h"

namespace walk_test {
namespace {

// Most tests call the car's trigger handler directly and check its effects at once, without
// physics. The last one moves the car into a goal so that a real contact has to reach the same
// handler.
class CarGoals : public WalkTest {
protected:
    // The family is in the car, driving.
    void drive(int stage) {
        playStage(stage);
        gm().car()->setActive(true);
        gm().carControlsCanvas->setEnabled(true);
        // A low driving drag, so that a test can tell a car left rolling from one the handler has
        // set to kStopDrag.
        body().drag = 0.05f;
        // Comes last, so that sounds and other records made while setting up the stage do not
        // count towards a test's expectations.
        clearRecords();
    }
    bc::Rigidbody& body() { return *gm().car()->getComponent<bc::Rigidbody>(); }
    void carReaches(bc::GameObject* goal) { followCar().onTriggerEnter(volumeOf(goal)); }
};

TEST_F(CarGoals, AWaypointIsConsumedAndTheNextShown) {
    drive(6);
    auto goals = route({"piks", "CoinCollection"});
    carReaches(goals[0]);
    EXPECT_TRUE(consumed(goals[0]));
    EXPECT_TRUE(shown(goals[1]));
    EXPECT_EQ(body().drag, 0.05f) << "the car drives on";
}

TEST_F(CarGoals, ACoinGoalWithNoCoinsCountsToTwentyAndFlashesTheCarsDisplay) {
    drive(6);
    auto goals = route({"CoinCollection", "piks"});
    // Setting up may already have written the score, so only the writes made after this point are
    // counted. From no coins, one goal gives 0 + 20 = 20, saved in a single write.
    const int writesBefore = storeWrites("TotalScore");
    carReaches(goals[0]);
    EXPECT_TRUE(consumed(goals[0]));
    EXPECT_TRUE(shown(goals[1]));
    EXPECT_EQ(gm().ScoreText->text(), "20");
    EXPECT_EQ(store().getInt("TotalScore"), 20);
    EXPECT_EQ(storeWrites("TotalScore") - writesBefore, 1);
    EXPECT_EQ(sounds(), std::vector<std::string>{"touch@1"});
    EXPECT_TRUE(shown(gm().coinColection));
    EXPECT_FALSE(shown(gm().coinColection1)) << "that one is the avatar's";
    runSeconds(1.05);
    EXPECT_FALSE(shown(gm().coinColection));
}

TEST_F(CarGoals, AHouseRemarkStopsTheCarAndAsksForTheRemark) {
    drive(10);
    auto goals = route({"place", "CoinCollection"});
    // The map is shown first, so that finding it hidden later proves the remark did it.
    gm().map->setActive(true);
    carReaches(goals[0]);
    EXPECT_EQ(body().drag, FollowCar::kStopDrag);
    EXPECT_TRUE(consumed(goals[0]));
    EXPECT_TRUE(shown(goals[1]));
    runSeconds(1.05);
    EXPECT_FALSE(shown(gm().map)) << "the remark has begun (TalkForHouse2)";
}

TEST_F(CarGoals, ArrivingAtTheParkStopsTheControlsAndStartsTheCutscene) {
    drive(3);
    auto goals = route({"LeavePark", "bathDoor"});
    carReaches(goals[0]);
    EXPECT_FALSE(gm().carControlsCanvas->enabled());
    EXPECT_FALSE(shown(gm().map)) << "the HUD goes";
    EXPECT_TRUE(shown(gm().stageTimeline(1)));
    EXPECT_EQ(body().drag, FollowCar::kStopDrag);
    EXPECT_TRUE(consumed(goals[0]));
    EXPECT_TRUE(shown(goals[1]));
    EXPECT_EQ(sounds(), std::vector<std::string>{"announce@1"});
    EXPECT_FALSE(shown(gm().leavCarbtn)) << "the cutscene gets the family out";
}

// One row per stage. The button, the dealer, the controls and the next goal vary independently, so
// each has its own flag.
struct LeaveCase {
    int stage;
    bool success;
    bool button;
    bool dealerShown;
    bool controlsOff;
    bool advances;
};

class LeaveGoal : public CarGoals, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeaveGoal, StopsTheCarAtTheDropOff) {
    const LeaveCase& c = GetParam();
    drive(c.stage);
    // Hidden beforehand, so that a dealer shown afterwards can only come from reaching the goal.
    gm().Dealer->setActive(false);
    auto goals = route({"leave", "bathDoor"});
    carReaches(goals[0]);
    EXPECT_EQ(gm().Success, c.success);
    EXPECT_EQ(shown(gm().leavCarbtn), c.button);
    EXPECT_EQ(shown(gm().Dealer), c.dealerShown);
    EXPECT_EQ(gm().carControlsCanvas->enabled(), !c.controlsOff);
    EXPECT_EQ(shown(goals[1]), c.advances);
    // The stop and the consumed goal are the same in every stage, so they are not part of the
    // table. The sound goes with the leave button: one when it is offered, none otherwise.
    EXPECT_EQ(body().drag, FollowCar::kStopDrag);
    EXPECT_TRUE(consumed(goals[0]));
    EXPECT_EQ(sounds().size(), c.button ? 1u : 0u);
}

// Stages 2 and 4 both offer the button and advance, but only stage 2 shows the dealer and turns
// the controls off. Stage 11 sets Success instead: no button, and the next goal stays hidden.
INSTANTIATE_TEST_SUITE_P(ByStage, LeaveGoal,
                         ::testing::Values(LeaveCase{2, false, true, true, true, true},
                                           LeaveCase{4, false, true, false, false, true},
                                           LeaveCase{11, true, false, false, false, false}),
                         [](const auto& info) { return "Stage" + std::to_string(info.param.stage); });

TEST_F(CarGoals, TheCarIgnoresTheAvatarsGoals) {
    drive(6);
    // Goals from earlier rounds are left standing, which does no harm because the handler is given
    // exactly the volume of the current one.
    for (const char* tag : {"bathDoor", "car", "finsh", "Player"}) {
        auto goals = route({tag});
        carReaches(goals[0]);
        EXPECT_FALSE(consumed(goals[0])) << tag;
    }
}

TEST_F(CarGoals, DrivingThroughAGoalRunsItsReaction) {
    drive(6);
    auto goals = route({"piks", "piks"});
    // The car waits 6 units short for one step, which shows that distance alone triggers nothing.
    // Placed on the goal, it makes contact within the next step, which also completes the
    // destruction, so isDestroyed can be checked directly.
    gm().car()->transform().setPosition(goals[0]->transform().position() + bc::Vec3(0, 0, -6));
    engine.step();
    EXPECT_FALSE(consumed(goals[0]));
    gm().car()->transform().setPosition(goals[0]->transform().position());
    engine.step();
    EXPECT_TRUE(goals[0]->isDestroyed());
    EXPECT_TRUE(shown(goals[1]));
}

}  // namespace
}  // namespace walk_test
