// The finish lines per stage, their paying sequences, and the hand-over
// finish.
#include "characters/WalkFixture.h"
#include "world/fininshgame.h"
#include "world/finshLine.h"

namespace walk_test {
namespace {

// Exercises the finish line on stages 0 to 14 and the hand-over spot on stage 14. A test starts
// the stage, places the line or spot, passes an avatar's collider straight to onTriggerEnter, and
// then moves the clock with runSeconds. The handler's immediate effects are checked before any
// time passes; the timed ones are read from animator flags, stage children and the stage's
// success. Times add up over successive runSeconds calls, so changing one wait shifts all checks
// after it in that test.
class Finish : public WalkTest {
protected:
    // A finish line standing apart from the stage root's numbered children.
    finshLine& lineAt(bc::Vec3 at, bc::GameObject* parent = nullptr) {
        // With no parent the line takes no place among the stage root's children, so stageChild
        // indices keep their meaning.
        bc::GameObject& o = engine.createObject("finish line", parent);
        o.transform().setPosition(at);
        // A yaw of 30 gives the placement test a heading it can recognise on the avatar.
        o.transform().setEulerAngles({0, 30, 0});
        auto& volume = o.addComponent<bc::CapsuleCollider>();
        volume.setRadius(0.8f);
        volume.setTrigger(true);
        auto& line = o.addComponent<finshLine>();
        line.GM = &gm();
        return line;
    }
    // Valid only after playStage, and the avatar must have a collider: the pointer is dereferenced
    // unchecked.
    bc::Collider& playerBody() { return *gm().playerAvatar()->getComponent<bc::Collider>(); }
    // An animator, unlike the errand tests' player(), which is the avatar object.
    bc::Animator& player() { return animatorOf(gm().playerAvatar()); }
    bc::Animator& payer() { return animatorOf(gm().partner()); }
    // The player avatar mid-walk, pushing, handing over and withdrawing.
    void walking() {
        // The exact opposite of what expectIdlePose demands, so that check passes only if the
        // handler wrote all six flags.
        for (const char* p : {"walk", "run", "push", "pass", "witdraw"}) player().setBool(p, true);
        player().setBool("idle", false);
    }
    void expectIdlePose() {
        EXPECT_TRUE(player().getBool("idle"));
        for (const char* p : {"walk", "run", "push", "pass", "witdraw"}) EXPECT_FALSE(player().getBool(p)) << p;
    }
    // Before the paying starts all three are false; from then on the tests expect exactly one to
    // be true.
    void expectPayer(bool stand, bool calculate, bool give) {
        EXPECT_EQ(payer().getBool("stand"), stand);
        EXPECT_EQ(payer().getBool("calculate"), calculate);
        EXPECT_EQ(payer().getBool("give"), give);
    }
    // Faces the point (within a degree), on the ground plane.
    void expectFacing(bc::GameObject* who, bc::Vec3 point) {
        // Height is dropped so that only the heading counts. The bound 0.9998 is the cosine of
        // about 1.15 degrees. The point must not lie straight above or below the object, as a zero
        // vector cannot be normalised.
        bc::Vec3 to = point - who->transform().position();
        to.y = 0;
        bc::Vec3 fwd = who->transform().forward();
        fwd.y = 0;
        EXPECT_GT(glm::dot(glm::normalize(to), glm::normalize(fwd)), 0.9998f) << who->name();
    }
};

// Expected outcome for one stage: the stick and the placement are read right after the entry,
// success and removal 11 seconds later.
struct LineCase {
    int stage;
    bool stopsStick;
    bool placesAvatar;
    bool succeeds;
    bool removed;
};

class FinishLinePerStage : public Finish, public ::testing::WithParamInterface<LineCase> {};

TEST_P(FinishLinePerStage, ReactsToThePlayerAsItsStageSays) {
    const LineCase& c = GetParam();
    playStage(c.stage);
    walking();
    finshLine& line = lineAt({5, 0, 5});
    // Taken before the entry, since on some stages the line is removed during the wait below.
    bc::GameObject* lineObject = &line.gameObject();
    line.onTriggerEnter(playerBody());
    EXPECT_EQ(shown(gm().joystick), !c.stopsStick);
    // An exact comparison is enough: a placed avatar has the line's own coordinates, with no
    // arithmetic in between.
    EXPECT_EQ(gm().playerAvatar()->transform().position() == bc::Vec3(5, 0, 5), c.placesAvatar);
    // Longer than the ten-second paying sequence, so a stage that has not succeeded by now is not
    // merely late.
    runSeconds(11);
    EXPECT_EQ(stageSucceeded(), c.succeeds);
    EXPECT_EQ(lineObject->isDestroyed(), c.removed);
}

// The rows fall into three groups: 1 and 6 place the avatar and do not succeed, 2, 3, 4, 7, 8 and
// 10 succeed without placing it, and the others ignore it. The line is removed in exactly the rows
// that stop the stick.
INSTANTIATE_TEST_SUITE_P(EveryStage, FinishLinePerStage,
                         ::testing::Values(LineCase{0, false, false, false, false}, LineCase{1, true, true, false, true},
                                           LineCase{2, true, false, true, true}, LineCase{3, true, false, true, true},
                                           LineCase{4, true, false, true, true}, LineCase{5, false, false, false, false},
                                           LineCase{6, true, true, false, true}, LineCase{7, true, false, true, true},
                                           LineCase{8, true, false, true, true}, LineCase{9, false, false, false, false},
                                           LineCase{10, true, false, true, true}, LineCase{11, false, false, false, false},
                                           LineCase{12, false, false, false, false}, LineCase{13, false, false, false, false},
                                           LineCase{14, false, false, false, false}),
                         [](const auto& info) { return "Stage" + std::to_string(info.param.stage); });

TEST_F(Finish, OnlyThePlayerTagCounts) {
    playStage(8);
    finshLine& line = lineAt({5, 0, 5});
    // Stage 8 would succeed for the player, so the lack of any reaction here comes down to who
    // entered.
    line.onTriggerEnter(*gm().partner()->getComponent<bc::Collider>());
    EXPECT_TRUE(shown(gm().joystick));
    runSeconds(11);
    EXPECT_FALSE(stageSucceeded());
}

TEST_F(Finish, StageSixPlacesTheAvatarInTheIdlePoseAndDoesNotPay) {
    playStage(6);
    walking();
    finshLine& line = lineAt({5, 0, 5});
    line.onTriggerEnter(playerBody());
    EXPECT_NEAR(gm().playerAvatar()->transform().eulerAngles().y, 30, 1e-3);
    expectIdlePose();
    runSeconds(11);
    // No flag was raised even after 11 seconds, so no paying sequence was left running behind the
    // placement.
    expectPayer(false, false, false);
    EXPECT_FALSE(stageSucceeded());
}

// The partner pays: turns to the one paid at 3 s, counts at 4, stands at 5,
// gives at 6 (the one paid leaves), stands again at 10 and the stage ends.
TEST_F(Finish, ThePartnerPaysInTheThirdLevelSequence) {
    playStage(8);
    walking();
    // Hidden by hand so that its appearance at 2 s can only come from the sequence.
    gm().stageChild(1)->setActive(false);
    gm().playerAvatar()->transform().setPosition({6, 0, 0});
    gm().partner()->transform().setPosition({8, 0, 0});
    finshLine& line = lineAt({5, 0, 5});
    line.onTriggerEnter(playerBody());
    expectIdlePose();
    // Checks sit 0.05 s to either side of an event, so frame rounding cannot tip them. The clock
    // reads 1.95 here, then 2.05, 3.05, 4.05, 5.05, 6.05, 9.95 and 10.05.
    runSeconds(1.95);
    EXPECT_FALSE(shown(gm().stageChild(1)));
    runSeconds(0.1);
    EXPECT_TRUE(shown(gm().stageChild(1))) << "the one to pay appears at 2 s";
    expectPayer(false, false, false);
    runSeconds(1);
    expectPayer(true, false, false);
    expectFacing(gm().partner(), gm().Dealer->transform().position());
    expectFacing(gm().playerAvatar(), gm().Dealer->transform().position());
    runSeconds(1);
    expectPayer(false, true, false);
    runSeconds(1);
    expectPayer(true, false, false);
    runSeconds(1);
    expectPayer(false, false, true);
    EXPECT_FALSE(shown(gm().stageChild(1)));
    runSeconds(3.9);
    EXPECT_FALSE(stageSucceeded());
    runSeconds(0.1);
    expectPayer(true, false, false);
    EXPECT_TRUE(stageSucceeded());
    EXPECT_FALSE(shown(gm().map)) << "GUIOF";
    // Success comes in the sequence's last step; one more frame lets the line's removal take
    // effect.
    engine.step();
    EXPECT_TRUE(line.gameObject().isDestroyed());
}

// Stage 2: the avatar hands over at once (child 2 shown), lowers its hand
// at 1 s while the partner counts, child 2 goes at 2 s, the partner gives
// at 3 s and the stage ends at 7 s.
TEST_F(Finish, StageTwoHandsOverThenThePartnerPays) {
    playStage(2);
    walking();
    gm().stageChild(2)->setActive(false);
    finshLine& line = lineAt({5, 0, 5});
    line.onTriggerEnter(playerBody());
    // No time has passed yet: the partner's stand, the avatar's pass and child 2 are all set
    // inside the handler call.
    expectPayer(true, false, false);
    EXPECT_TRUE(player().getBool("pass"));
    // walking() had set both "pass" and "witdraw"; the hand-over keeps the first and must clear
    // the second.
    EXPECT_FALSE(player().getBool("witdraw"));
    EXPECT_FALSE(player().getBool("walk"));
    EXPECT_TRUE(shown(gm().stageChild(2)));
    expectFacing(gm().playerAvatar(), gm().Dealer->transform().position());
    // Running totals from here: 1.05, 2.05, 3.05, 6.95 and 7.05 s.
    runSeconds(1.05);
    EXPECT_FALSE(player().getBool("pass"));
    expectPayer(false, true, false);
    runSeconds(1);
    expectPayer(true, false, false);
    EXPECT_FALSE(shown(gm().stageChild(2)));
    runSeconds(1);
    expectPayer(false, false, true);
    runSeconds(3.9);
    EXPECT_FALSE(stageSucceeded());
    runSeconds(0.1);
    EXPECT_TRUE(stageSucceeded());
    expectPayer(true, false, false);
}

// Placed as stage-root child 2 (inside the dealer-talk goal), the stage-2
// line hides itself at 2 s, which ends its sequence before it pays.
TEST_F(Finish, TheStageTwoLineAsChildTwoEndsItsOwnSequence) {
    playStage(2);
    bc::GameObject* child2 = gm().stageChild(2);
    // The line hangs under this child, so it is active only while the child is.
    child2->setActive(true);
    finshLine& line = lineAt({5, 0, 5}, child2);
    line.onTriggerEnter(playerBody());
    runSeconds(2.05);
    EXPECT_FALSE(shown(child2));
    expectPayer(true, false, false);
    // Brings the total to 10.05 s, well past the 7 s at which a line standing apart ends the
    // stage.
    runSeconds(8);
    EXPECT_FALSE(stageSucceeded());
    expectPayer(true, false, false);  // the partner is left standing
}

TEST_F(Finish, HiddenLineStopsPaying) {
    playStage(8);
    finshLine& line = lineAt({5, 0, 5});
    line.onTriggerEnter(playerBody());
    // Stops in the middle of the counting, one second after the partner turned. The next wait
    // passes the 10 s mark, where success would have come.
    runSeconds(4.05);
    line.gameObject().setActive(false);
    runSeconds(8);
    EXPECT_FALSE(stageSucceeded());
}

class HandOver : public Finish {
protected:
    fininshgame& handOverAt(bc::Vec3 at) {
        // The spot is itself the first goal of the list, so advancing must show the second one.
        auto goals = route({"Untagged", "PickAnimation"});
        bc::GameObject* o = goals[0];
        o->transform().setPosition(at);
        o->transform().setEulerAngles({0, 45, 0});
        auto& f = o->addComponent<fininshgame>();
        f.GM = &gm();
        return f;
    }
};

TEST_F(HandOver, HandsThePropOverAndAdvancesAfterFourSeconds) {
    playStage(14);
    walking();
    fininshgame& finish = handOverAt({3, 0, 7});
    // Shown beforehand, so that its disappearance at 1 s can be observed.
    gm().stageChild(1)->setActive(true);  // the hammer on the toolbox
    bc::GameObject* spot = &finish.gameObject();
    // Looked up while the spot is still in the list; once it is removed, index 1 may no longer
    // mean this goal.
    bc::GameObject* next = gm().stageChild(0)->child(1);
    finish.onTriggerEnter(playerBody());
    EXPECT_FALSE(shown(gm().joystick));
    EXPECT_EQ(gm().playerAvatar()->transform().position(), bc::Vec3(3, 0, 7));
    EXPECT_NEAR(gm().playerAvatar()->transform().eulerAngles().y, 45, 1e-3);
    EXPECT_TRUE(player().getBool("pass"));
    EXPECT_FALSE(player().getBool("idle"));
    EXPECT_FALSE(player().getBool("walk"));
    EXPECT_FALSE(player().getBool("run"));
    runSeconds(0.95);
    EXPECT_TRUE(shown(gm().stageChild(1)));
    runSeconds(0.1);
    EXPECT_FALSE(shown(gm().stageChild(1))) << "the prop is handed over at 1 s";
    runSeconds(1.9);
    EXPECT_TRUE(player().getBool("pass"));
    runSeconds(0.1);
    EXPECT_FALSE(player().getBool("pass"));
    EXPECT_TRUE(player().getBool("idle"));
    // At 3.05 s the pose is back to idle but the list has not moved: the advance and the stick
    // wait for the fourth second.
    EXPECT_FALSE(shown(next));
    runSeconds(1);
    EXPECT_TRUE(shown(gm().joystick));
    EXPECT_TRUE(shown(next));
    engine.step();
    EXPECT_TRUE(spot->isDestroyed());
}

TEST_F(HandOver, IgnoresEveryoneButThePlayer) {
    playStage(14);
    fininshgame& finish = handOverAt({3, 0, 7});
    finish.onTriggerEnter(*gm().partner()->getComponent<bc::Collider>());
    EXPECT_TRUE(shown(gm().joystick));
    // Outlasts the four-second hand-over, so a sequence started by mistake would have removed the
    // spot by now.
    runSeconds(5);
    EXPECT_FALSE(finish.gameObject().isDestroyed());
}

}  // namespace
}  // namespace walk_test
