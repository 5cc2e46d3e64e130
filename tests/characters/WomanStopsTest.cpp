// The avatar's timed sequences: the tour stops' stand points by stage, each
// stop's lines and hand-back, the closing question, the three sittings down
// and the one-step operations the scene's timelines call.
#include <optional>
#include <string>
#include <vector>

#include "characters/AvatarParts.h"
#include "characters/WalkFixture.h"
#include "platform/CharacterAiDriver.h"
#include "platform/Operations.h"
#include "platform/ui/Text.h"

namespace walk_test {
namespace {

// Every stand-point set of the scene gets ten children whose pose tells
// where they belong: otherPLayers[e] child c stands at (20e + c, 0, 50),
// OtherPlayerPositions[e] child c at (500 + 20e + c, 0, 50), turned
// 10c + e + 1 degrees.
bc::Vec3 standAt(bool inOtherPlayerPositions, int entry, int child) {
    // The x coordinate alone names the point: child 1 of OtherPlayerPositions[3] stands at 500 +
    // 60 + 1 = 561. Entries are 20 apart and hold ten children, so no two sets overlap, and
    // otherPLayers[12] ends at 249, well below 500.
    return {(inOtherPlayerPositions ? 500.0f : 0.0f) + 20.0f * entry + child, 0, 50};
}
// The added 1 keeps every heading off zero, so an avatar left unturned can't pass for one turned
// to its point: entry 0, child 0 gives 1 degree, entry 8, child 2 gives 29. Headings may repeat
// between sets, as 11 does for entry 10, child 0 and entry 0, child 1; the position tells those
// apart.
float standHeading(int entry, int child) { return 10.0f * child + entry + 1; }

class Stops : public WalkTest {
protected:
    // Chains onto the fixture's own beforeStart hook instead of replacing it. The old hook is
    // copied into the lambda, since calling beforeStart from inside would call the lambda itself.
    // The stand points go in after it, on the manager it has already rewired.
    Stops() {
        auto rewire = beforeStart;
        beforeStart = [this, rewire](GameManager& d) {
            rewire(d);
            addStandPoints(d);
        };
    }

    // The stage played with the stick up and time running; in stage 13 the
    // dealer's Woman is the live one.
    void play(int stage, int pair = 0) {
        playStage(stage, pair);
        gm().Dealer->setActive(true);
        // The map stands for the HUD in these tests. It is switched on here so that finding it
        // hidden later shows that a sequence hid it.
        gm().map->setActive(true);
    }
    // Follows the level being played, so the same helpers serve the dealer's stage and the others.
    // It needs a stage to have been started.
    bc::GameObject* reactor() { return gm().Level == 13 ? gm().Dealer : gm().playerAvatar(); }
    Woman& live() { return woman(reactor()); }

    // The stop's goal (tag) as the current goal, followed by a waypoint, and
    // the live avatar walking into it.
    std::vector<bc::GameObject*> reachStop(const std::string& tag) {
        // The second goal is there so that a test can see the hand-back reveal it: goals[0] is the
        // stop, goals[1] the one that follows.
        auto goals = route({tag, "bathDoor"});
        // The trigger handler is called directly with the goal's volume, so the stop starts at
        // this moment and the times in the tests count from here.
        live().onTriggerEnter(volumeOf(goals[0]));
        return goals;
    }

    // As a scene timeline calls it: by name, through the operation table.
    void callOperation(Woman& w, const char* name) {
        const bc::Operation* op = bc::findOperation(w.operations(), name);
        // A fatal assertion leaves only this helper: with an unknown name the invoke below is
        // skipped, but the calling test runs on and fails on its own checks too.
        ASSERT_NE(op, nullptr) << name;
        op->invoke(w, 0);
    }

    std::string line() { return gm().discusion->text(); }
    bool panelShown() { return shown(gm().discusionbackground); }
    // At the place's position, turned as it is.
    void expectAt(bc::GameObject* o, bc::GameObject* place) {
        EXPECT_EQ(position(o), position(place)) << o->name() << " at " << place->name();
        // A quaternion and its negative are the same rotation, hence the absolute value. The limit
        // allows about half a degree of turn, less than the one degree that the smallest stand
        // heading has.
        EXPECT_GT(std::abs(glm::dot(o->transform().rotation(), place->transform().rotation())), 0.99999f) << o->name();
    }
    static void setWalking(bc::Animator& a) {
        a.setBool("walk", true);
        a.setBool("run", true);
    }

private:
    // Gives the manager enough sets for every entry the cases name, then replaces the children of
    // each set with ten known points. It runs from beforeStart, so the points are in place before
    // the stage plays.
    void addStandPoints(GameManager& d) {
        while (d.otherPLayers.size() < 13) d.otherPLayers.push_back(&engine.createObject("otherPLayers extra"));
        // This list is rebuilt with exactly four sets, as the cases use entries 0 to 3, while
        // otherPLayers above keeps its own sets and is only padded up to entry 12.
        d.OtherPlayerPositions.clear();
        for (int i = 0; i < 4; ++i) d.OtherPlayerPositions.push_back(&engine.createObject("OtherPlayerPositions"));
        for (int kind = 0; kind < 2; ++kind) {
            const auto& list = kind == 0 ? d.otherPLayers : d.OtherPlayerPositions;
            for (std::size_t e = 0; e < list.size(); ++e) {
                // The set's own children are detached before the new points are added, so that
                // child indices 0 to 9 are the new points. The loop takes child 0 each time
                // because the list shrinks with every detach.
                bc::GameObject* set = list[e];
                while (set->childCount() > 0) set->child(0)->setParent(nullptr);
                for (int c = 0; c < 10; ++c) {
                    bc::GameObject& point = engine.createObject(set->name() + " point", set);
                    point.transform().setPosition(standAt(kind == 1, static_cast<int>(e), c));
                    point.transform().setEulerAngles({0, standHeading(static_cast<int>(e), c), 0});
                }
            }
        }
        // The tests read the like marker's visibility, so one is made when the manager has none.
        // It starts hidden, which lets a beat that expects no like hold until a sequence shows it.
        if (!d.like) {
            d.like = &engine.createObject("like");
            d.like->setActive(false);
        }
    }
};

// ---- stand points ----

struct StandCase {
    const char* stop;        // the goal tag, or "waits" for the closing question
    int stage;
    bool inOtherPlayerPositions;
    int entry;
    int partnersChild;       // the player avatar stands at the next child
};

// Worked case: stop "0" in stage 13 uses otherPLayers[8] from child 0, so the partner goes to
// (160, 0, 50) and the player avatar to (161, 0, 50). The highest child used is 8 for the partner
// and so 9 for the player avatar, which is why each set gets ten points. In stage 5 stops "2" and
// "3" share one set.
const StandCase kStandCases[] = {
    {"-1", 2, false, 7, 0}, {"-1", 5, false, 7, 0}, {"-1", 13, false, 7, 0},
    {"0", 2, false, 0, 2},  {"0", 5, true, 0, 0},   {"0", 13, false, 8, 0},
    {"1", 2, false, 1, 0},  {"1", 5, true, 1, 0},   {"1", 13, false, 9, 2},
    {"2", 2, false, 2, 0},  {"2", 5, true, 2, 0},   {"2", 13, false, 10, 4},
    {"3", 2, false, 3, 0},  {"3", 5, true, 2, 0},   {"3", 7, false, 11, 6},
    {"waits", 2, false, 4, 0}, {"waits", 5, true, 3, 0}, {"waits", 4, false, 12, 8},
};

class StandPoints : public Stops, public ::testing::WithParamInterface<StandCase> {};

TEST_P(StandPoints, TheCoupleTakesItsStopsPointsOneSecondIn) {
    const StandCase& c = GetParam();
    play(c.stage);
    // Taken before the stop starts, so that the check at 0.9 seconds can tell a couple that has
    // not been moved yet.
    const bc::Vec3 before = position(gm().partner());
    if (std::string(c.stop) == "waits")
        callOperation(live(), "waits");
    else
        reachStop(c.stop);

    // The two runs bracket the one-second mark: 0.9 is just before the placing, and 0.9 + 0.15 =
    // 1.05 just after it.
    runSeconds(0.9);
    EXPECT_EQ(position(gm().partner()), before) << "nothing moves in the first second";
    runSeconds(0.15);
    bc::GameObject* set = (c.inOtherPlayerPositions ? gm().OtherPlayerPositions : gm().otherPLayers)[c.entry];
    expectAt(gm().partner(), set->child(c.partnersChild));
    expectAt(gm().playerAvatar(), set->child(c.partnersChild + 1));
    // Compares with the computed position as well, so the result doesn't rest on the point object
    // alone, which would agree with the partner even if both had been moved.
    EXPECT_EQ(position(gm().partner()), standAt(c.inOtherPlayerPositions, c.entry, c.partnersChild));
    EXPECT_TRUE(panelShown());
}

INSTANTIATE_TEST_SUITE_P(ByStopAndStage, StandPoints, ::testing::ValuesIn(kStandCases), [](const auto& info) {
    std::string stop = info.param.stop;
    // Test names may not contain a minus sign, so the garden's tag becomes "m1", as in
    // "Stopm1Stage13".
    if (stop == "-1") stop = "m1";
    return "Stop" + stop + "Stage" + std::to_string(info.param.stage);
});

TEST_F(Stops, WithoutItsStandPointsAStopWarnsAndGoesOnWhereTheCoupleIs) {
    play(13);
    // Leaves entries 0 to 7. Stop "0" in stage 13 needs entry 8, so its set is now the first one
    // out of range.
    gm().otherPLayers.resize(8);
    const bc::Vec3 before = position(gm().partner());
    // The result is dropped on purpose: warnings from the setup must not count towards the single
    // one expected from the stop.
    warnings();
    reachStop("0");
    runSeconds(1.05);
    EXPECT_EQ(position(gm().partner()), before);
    const auto said = warnings();
    // Fatal, because the next line reads the first element and must not run on an empty list.
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find("stand points"), std::string::npos) << said[0];
    EXPECT_EQ(line(), "Dealer:This is hall..");
}

// ---- the stops' lines and hand-back ----

struct Beat {
    double at;             // seconds after the goal
    std::string line;      // on the panel then
    bool like;
};

// What one stop should do. Beats and the two end times are all counted in seconds from reaching
// the goal, not from one another; the flags from playerFollows on give the state after the
// hand-back.
struct StopCase {
    const char* tag;
    std::vector<Beat> beats;
    double panelHidden;    // the panel goes
    double handBack;       // the last step
    bool hudOffDuring;     // GUIOF at the placing (and GUION at the end)
    bool playerFollows;    // the player avatar's FollowPlayer switched on
    bool playerAi;         // the player avatar's AI driver switched on
    bool partnerWalk;      // "walk" set on the partner's follower animator
    bool playerWalk;
};

// Beat times sit 0.05 after the step they check, so a line due at 4 seconds is read at 4.05. At
// stop "0" the panel goes at 8 and the walk is handed back at 10; in the garden both happen at 8.
const StopCase kStopCases[] = {
    {"-1",
     {{1.05, "Dealer:This is Garden..", false}, {4.05, "Client:ok..", false}, {6.05, "Dealer:Lets go inside the house", false}},
     8, 8, false, true, false, true, true},
    {"0",
     {{1.05, "Dealer:This is hall..", false},
      {4.05, "Client:ok....nice", true},
      {6.05, "Dealer:Let's come I show you the bedroom..", false}},
     8, 10, true, false, false, true, false},
    {"1",
     {{1.05, "Dealer:This is the BedRoom....", false},
      {4.05, "Client:ok..", true},
      {6.05, "Dealer:Let's come I show you the Kitchen....", false}},
     8, 9, true, false, true, false, false},
    {"2",
     {{1.05, "Dealer:This is the bed room..", false},
      {4.05, "Client:ok..", true},
      {6.05, "Dealer:Let's come I show you the kitchen", false}},
     8, 9, false, true, false, true, true},
    {"3", {{1.05, "Dealer:This is your kitchen", false}, {4.05, "Client:ok..", true}}, 6, 7, true, false, true, true, false},
};

class TourStop : public Stops, public ::testing::WithParamInterface<StopCase> {
protected:
    double now = 0;
    // Takes a time since the goal and runs only the difference: after 1.05, runTo(4.05) runs 3
    // seconds. Times must therefore be given in rising order.
    void runTo(double t) {
        runSeconds(t - now);
        now = t;
    }
};

TEST_P(TourStop, SpeaksItsLinesAndHandsTheWalkBack) {
    const StopCase& c = GetParam();
    play(13);
    // Both avatars start with the agent and the follower off, so finding them on at the end proves
    // that the stop switched them on.
    for (bc::GameObject* spouse : {gm().partner(), gm().playerAvatar()}) {
        setPartEnabled<bc::NavAgent>(spouse, false);
        setScriptEnabled(spouse, "FollowPlayer", false);
        // Without a target a follower's update does nothing, so what the
        // stop switches and sets is what stays.
        spouse->getComponent<FollowPlayer>()->target = nullptr;
    }
    auto goals = reachStop(c.tag);
    gm().map->setActive(true);  // the reaction's own fade may have hidden it

    for (const Beat& b : c.beats) {
        runTo(b.at);
        SCOPED_TRACE(b.line);
        EXPECT_TRUE(panelShown());
        EXPECT_EQ(line(), b.line);
        EXPECT_EQ(shown(gm().like), b.like);
        EXPECT_TRUE(gm().inDialogue);
        EXPECT_FALSE(shown(gm().joystick));
        // Checked only for stops that hide the HUD; for the others the table makes no statement
        // about the map.
        if (c.hudOffDuring) {
            EXPECT_FALSE(shown(gm().map));
        }
    }
    runTo(c.panelHidden - 0.1);
    EXPECT_TRUE(panelShown());
    EXPECT_FALSE(shown(goals[1]));
    // Skipped when the panel and the walk end together, as in the garden, where there is no time
    // in between to look at. Stop "0" is checked at 8.05 and again at 9.9.
    if (c.handBack > c.panelHidden) {
        runTo(c.panelHidden + 0.05);
        EXPECT_FALSE(panelShown());
        EXPECT_TRUE(gm().inDialogue) << "the stop still owns the couple";
        runTo(c.handBack - 0.1);
        EXPECT_FALSE(shown(goals[1]));
    }
    runTo(c.handBack + 0.05);
    EXPECT_FALSE(panelShown());
    EXPECT_FALSE(gm().inDialogue);
    EXPECT_TRUE(shown(gm().joystick));
    if (c.hudOffDuring) {
        EXPECT_TRUE(shown(gm().map)) << "GUION";
    }
    EXPECT_TRUE(goals[0]->isDestroyed());
    // The finished goal has to leave the stage's list as well as be destroyed, so that the one
    // after it moves up to index 0.
    EXPECT_EQ(gm().stageChild(0)->child(0), goals[1]) << "the next goal is the list's first";
    EXPECT_TRUE(shown(goals[1]));
    EXPECT_EQ(live().g, nullptr);

    bc::GameObject* partner = gm().partner();
    bc::GameObject* player = gm().playerAvatar();
    EXPECT_TRUE(partner->getComponent<bc::NavAgent>()->enabled());
    EXPECT_TRUE(player->getComponent<bc::NavAgent>()->enabled());
    EXPECT_TRUE(partner->getComponent<FollowPlayer>()->enabled());
    EXPECT_EQ(player->getComponent<FollowPlayer>()->enabled(), c.playerFollows);
    EXPECT_EQ(player->getComponent<bc::CharacterAiDriver>()->enabled(), c.playerAi);
    EXPECT_EQ(animatorOf(partner).getBool("walk"), c.partnerWalk);
    EXPECT_EQ(animatorOf(player).getBool("walk"), c.playerWalk);
}

INSTANTIATE_TEST_SUITE_P(EveryStop, TourStop, ::testing::ValuesIn(kStopCases), [](const auto& info) {
    std::string tag = info.param.tag;
    return tag == "-1" ? std::string("Garden") : "Stop" + tag;
});

TEST_F(Stops, AStopStartedWhilePausedWaitsForTimeToRunAgain) {
    play(13);
    auto goals = reachStop("-1");
    engine.setTimeScale(0);
    // Ten seconds would be more than the whole garden stop takes, so at time scale 0 any progress
    // would show up here.
    runSeconds(10);
    EXPECT_FALSE(panelShown());
    EXPECT_FALSE(goals[0]->isDestroyed());
    engine.setTimeScale(1);
    // The full first second is still to come after the pause, which shows that none of the paused
    // time was counted.
    runSeconds(1.05);
    EXPECT_EQ(line(), "Dealer:This is Garden..");
    engine.setTimeScale(0);
    runSeconds(10);
    EXPECT_EQ(line(), "Dealer:This is Garden..") << "held on its first line";
    engine.setTimeScale(1);
    // 1.05 + 7 = 8.05 seconds of running time, just past the garden's hand-back at 8.
    runSeconds(7);
    EXPECT_TRUE(goals[0]->isDestroyed());
    EXPECT_TRUE(shown(goals[1]));
}

// ---- the closing question and the sittings down ----

TEST_F(Stops, TheClosingQuestionEndsTheStageAndTakesItsGoal) {
    play(4);
    auto goals = route({"finsh"});
    // The operation is called directly, without entering a goal's volume, so the goal it is to
    // take has to be set by hand.
    live().g = goals[0];
    callOperation(live(), "waits");
    const std::vector<Beat> beats = {{1.05, "Dealer:Do you Like this house?", false},
                                     {3.05, "Client:yes we liked it", true},
                                     {5.05, "Dealer:So when did you want shift here?", false},
                                     {7.05, "Client:We will shift here tomorrow", false},
                                     {9.05, "Dealer:Ok..", false}};
    double now = 0;
    for (const Beat& b : beats) {
        runSeconds(b.at - now);
        now = b.at;
        EXPECT_EQ(line(), b.line);
        EXPECT_EQ(shown(gm().like), b.like) << b.line;
        // Checked at each beat, so that the stage can't succeed before the last line has been
        // spoken.
        EXPECT_FALSE(gm().Success);
    }
    EXPECT_FALSE(shown(gm().map)) << "GUIOF";
    // Reaches 9.05 + 2 = 11.05 seconds, by which time the panel is gone and the stage has ended.
    runSeconds(2);
    EXPECT_FALSE(panelShown());
    EXPECT_TRUE(stageSucceeded());
    EXPECT_TRUE(goals[0]->isDestroyed());
    EXPECT_FALSE(shown(endMarker())) << "the closing question reveals nothing";
}

TEST_F(Stops, TheArmchairSeatsThePartnerAndEndsStageThirteen) {
    play(13);
    bc::GameObject* seat = gm().stageChild(1);
    seat->transform().setPosition({7, 0, 8});
    seat->transform().setEulerAngles({0, 33, 0});
    // Walk and run are set first, so that finding them false later is the work of the sitting down
    // and not just their starting value.
    setWalking(animatorOf(gm().partner()));
    // As the tour's stops leave him: trailing the player avatar.
    auto* follower = gm().partner()->getComponent<FollowPlayer>();
    follower->target = &gm().playerAvatar()->transform();
    follower->desti = gm().playerAvatar()->child(4);
    follower->setEnabled(true);
    auto goals = route({"finsh"});
    live().onTriggerEnter(volumeOf(goals[0]));
    runSeconds(1.05);
    expectAt(gm().partner(), seat);
    bc::Animator& a = animatorOf(gm().partner());
    EXPECT_FALSE(a.getBool("walk"));
    EXPECT_FALSE(a.getBool("run"));
    EXPECT_TRUE(a.getBool("sit"));
    EXPECT_FALSE(gm().Success);
    // The player avatar walks off far beyond the follower's reach: the
    // seated partner stays in the chair.
    gm().playerAvatar()->transform().setPosition(position(seat) + bc::Vec3(12, 0, 0));
    // At 3.05 seconds the stage has succeeded; three more seconds then give the follower time to
    // pull the partner out of the chair if it were still active.
    runSeconds(2);
    EXPECT_TRUE(stageSucceeded());
    EXPECT_TRUE(goals[0]->isDestroyed());
    runSeconds(3);
    expectAt(gm().partner(), seat);
    EXPECT_FALSE(a.getBool("walk"));
}

struct SitCase {
    int pair;
    bool cupOnTheArm;
};

class PlayerSit : public Stops, public ::testing::WithParamInterface<SitCase> {};

// Steps are read at 1.05, 3.05 and 5.05 seconds: first the seat and pose, then stage child 2
// appears, and last the pose is reset and the stage succeeds. Stage child 3 is shown for pair 0
// but not for pair 1.
TEST_P(PlayerSit, RestsOnThePorchWithTheCupAndEndsTheStage) {
    const SitCase& c = GetParam();
    play(5, c.pair);
    bc::GameObject* seat = gm().stageChild(1);
    seat->transform().setPosition({-3, 0, 3});
    seat->transform().setEulerAngles({0, 180, 0});
    callOperation(live(), "playerSit");
    runSeconds(1.05);
    expectAt(gm().playerAvatar(), seat);
    EXPECT_FALSE(shown(gm().partner()));
    EXPECT_EQ(shown(gm().stageChild(3)), c.cupOnTheArm);
    bc::Animator& a = animatorOf(gm().playerAvatar());
    EXPECT_TRUE(a.getBool("Pick"));
    EXPECT_FLOAT_EQ(a.getFloat("Take"), 0.9f);
    EXPECT_FALSE(shown(gm().stageChild(2)));
    runSeconds(2);
    EXPECT_TRUE(shown(gm().stageChild(2)));
    EXPECT_FALSE(gm().Success);
    runSeconds(2);
    EXPECT_FALSE(a.getBool("Pick"));
    EXPECT_FLOAT_EQ(a.getFloat("Take"), 0);
    EXPECT_TRUE(stageSucceeded());
    EXPECT_FALSE(shown(gm().map));
}

INSTANTIATE_TEST_SUITE_P(ByPair, PlayerSit, ::testing::Values(SitCase{0, true}, SitCase{1, false}),
                         [](const auto& info) { return "Pair" + std::to_string(info.param.pair); });

TEST_F(Stops, TheCoupleSitsDownUnderAQuickFadeAndEndsStageSix) {
    play(6);
    // The seats lie one unit apart in z, so the checks below can tell whose is whose: child 1 is
    // for the player avatar, child 2 for the partner.
    gm().stageChild(1)->transform().setPosition({67, 0, 100.5f});
    gm().stageChild(2)->transform().setPosition({67, 0, 99.5f});
    bc::GameObject* partner = gm().partner();
    partner->getComponent<bc::NavAgent>()->setEnabled(true);
    setWalking(animatorOf(partner));
    auto goals = route({"finsh"});
    live().g = goals[0];
    callOperation(live(), "waitTosit");

    // The checks run at 1.9, 2.05, 3.05, 5.45 and 5.6 seconds. The fade starts between the first
    // two, the couple is seated by the third, and the stage succeeds between the last two.
    runSeconds(1.9);
    EXPECT_TRUE(shown(gm().map)) << "no fade yet";
    runSeconds(0.15);
    EXPECT_FALSE(shown(gm().map)) << "the quick fade hides the HUD";
    // The HUD is already hidden but the partner has not been moved yet: the fade comes before the
    // placing, so the jump to the seat is covered.
    EXPECT_NE(position(partner), bc::Vec3(67, 0, 99.5f));
    runSeconds(1);
    EXPECT_EQ(position(gm().playerAvatar()), bc::Vec3(67, 0, 100.5f));
    EXPECT_EQ(position(partner), bc::Vec3(67, 0, 99.5f));
    EXPECT_FALSE(partner->getComponent<bc::NavAgent>()->enabled());
    EXPECT_FALSE(animatorOf(partner).getBool("walk"));
    EXPECT_TRUE(animatorOf(partner).getBool("sit"));
    EXPECT_TRUE(animatorOf(gm().playerAvatar()).getBool("Pick"));
    EXPECT_FLOAT_EQ(animatorOf(gm().playerAvatar()).getFloat("Take"), 0.9f);
    runSeconds(2.4);
    EXPECT_FALSE(gm().Success);
    runSeconds(0.15);
    EXPECT_TRUE(stageSucceeded());
    EXPECT_FALSE(animatorOf(gm().playerAvatar()).getBool("Pick"));
    EXPECT_TRUE(goals[0]->isDestroyed());
}

// ---- one-step operations ----

// The scene binds them to pair 0's Woman; they act on the played pair.
TEST_F(Stops, PlayerOnAndOfActOnThePlayedPairWhicheverWomanIsCalled) {
    play(14, 1);
    // The call goes through pair 0's Woman while pair 1 is played, so an operation that acted on
    // its own pair would fail the checks below.
    Woman& pairZeros = woman(gm().woman1[0]);
    callOperation(pairZeros, "playerOf");
    EXPECT_FALSE(shown(gm().woman1[1]));
    EXPECT_FALSE(shown(gm().man1[1]));
    callOperation(pairZeros, "playerOn");
    EXPECT_TRUE(shown(gm().woman1[1]));
    EXPECT_TRUE(shown(gm().man1[1]));
    EXPECT_FALSE(shown(gm().woman1[0])) << "the other pair stays hidden";
    EXPECT_FALSE(shown(gm().man1[0]));
}

TEST_F(Stops, OffAnimResetsTheHandOverPoseOfItsOwnAvatar) {
    play(2);
    Woman& dealers = woman(gm().Dealer);
    dealers.anim = &animatorOf(gm().Dealer);
    animatorOf(gm().Dealer).setBool("Pick", true);
    // Both avatars hold the pose, so that the player avatar keeping it shows the reset reaches
    // just the Woman that was called.
    animatorOf(gm().playerAvatar()).setBool("Pick", true);
    callOperation(dealers, "OffAnim");
    EXPECT_FALSE(animatorOf(gm().Dealer).getBool("Pick"));
    EXPECT_TRUE(animatorOf(gm().playerAvatar()).getBool("Pick"));
}

TEST_F(Stops, PlayersPositionShowsTheFirstTwoChildrenOfTheGoal) {
    play(7);
    auto goals = route({"finsh"});
    bc::GameObject* goal = goals[0];
    // Adding two children makes sure there is one at index 2, which must stay hidden while indices
    // 0 and 1 are shown. They start hidden, so any that is visible later was shown by the
    // operation.
    for (int i = 1; i <= 2; ++i) engine.createObject("child " + std::to_string(i), goal).setActive(false);
    goal->child(0)->setActive(false);
    callOperation(live(), "playersPosition");  // no goal yet: nothing
    EXPECT_FALSE(shown(goal->child(0)));
    live().g = goal;
    callOperation(live(), "playersPosition");
    EXPECT_TRUE(shown(goal->child(0)));
    EXPECT_TRUE(shown(goal->child(1)));
    EXPECT_FALSE(shown(goal->child(2)));
}

}  // namespace
}  // namespace walk_test
