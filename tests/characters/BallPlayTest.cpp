// The children's ball play: the ball's waypoint cycle, a child that sends
// the ball on once per catch, and the hop on a foot's touch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/AIChildControl.h"
#include "characters/AiBallFollow.h"
#include "characters/BallMovement.h"
#include "platform/CharacterMotor.h"
#include "platform/Engine.h"
#include "platform/NavAgent.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace {

// Builds the ball play from bare parts in an empty engine and steps it frame by frame.
// SetNewTarget moves the ball's posCount on and sends its agent to that waypoint; the child chases
// the ball and causes this at each catch, so the tests recognise a catch by a change of posCount.
// makeBall has to come before makeChild, which takes the ball as its target. The hop on a foot's
// touch has a fixture of its own, with physics bodies in place of agents.
class BallPlay : public ::testing::Test {
protected:
    // A ball at the origin and four waypoints on a 6 m square from there.
    AiBallFollow& makeBall(int posCount = 0) {
        bc::GameObject& b = engine.createObject("ball");
        ballAgent = &b.addComponent<bc::NavAgent>();
        ballAgent->speed = 4.0f;
        ball = &b.addComponent<AiBallFollow>();
        // The order gives the indices: 0 is (6, 0, 0) and 3 is the origin, where the ball starts,
        // so a full round brings it home.
        for (bc::Vec3 at : {bc::Vec3(6, 0, 0), bc::Vec3(6, 0, 6), bc::Vec3(0, 0, 6), bc::Vec3(0, 0, 0)}) {
            bc::GameObject& w = engine.createObject("waypoint");
            w.transform().setPosition(at);
            ball->target.push_back(&w.transform());
        }
        // Stands for the value saved in the scene. It has to be set before the first step, when
        // the ball takes its first destination from it.
        ball->posCount = posCount;
        return *ball;
    }
    AIChildControl& makeChild(bc::Vec3 at) {
        bc::GameObject& c = engine.createObject("playing child");
        c.transform().setPosition(at);
        c.addComponent<bc::CharacterMotor>();
        childAgent = &c.addComponent<bc::NavAgent>();
        // The distance check at a catch builds on this value: 0.5 m plus 0.1 m of slack.
        childAgent->stoppingDistance = 0.5f;
        child = &c.addComponent<AIChildControl>();
        child->SetTarget(&ball->gameObject().transform());
        return *child;
    }
    // Counts 60 frames to the second. The added half rounds to the nearest frame, so a product
    // just under 6 for 0.1 s still gives 6 and not 5.
    void runSeconds(double seconds) { engine.runFrames(static_cast<int>(seconds * 60 + 0.5)); }
    bc::Vec3 waypoint(int i) const { return ball->target[i]->position(); }

    bc::Engine engine;
    // These pointers refer to components of objects in the engine and stay null until the matching
    // make function has run.
    AiBallFollow* ball = nullptr;
    bc::NavAgent* ballAgent = nullptr;
    AIChildControl* child = nullptr;
    bc::NavAgent* childAgent = nullptr;
};

// Height is left out; only the place on the ground is compared.
void expectNear(bc::Vec3 actual, bc::Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

struct CycleCase {
    int sceneValue;
    std::vector<int> visits;  // posCount after start, then after each catch
};

// BallPlay is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class BallCycle : public BallPlay, public ::testing::WithParamInterface<CycleCase> {};

// From 3 the next value is 0, and a start value of 7 also goes to 0 at the first catch, so an
// index beyond the list recovers by itself.
TEST_P(BallCycle, VisitsTheWaypointsInTurnAndWrapsAfterThree) {
    makeBall(GetParam().sceneValue);
    engine.step();
    EXPECT_TRUE(ballAgent->updatePosition);
    EXPECT_FALSE(ballAgent->updateRotation);
    for (std::size_t i = 0; i < GetParam().visits.size(); ++i) {
        // The first entry is the state after start, so the ball is sent on only from the second
        // entry.
        if (i > 0) ball->SetNewTarget();
        int expected = GetParam().visits[i];
        EXPECT_EQ(ball->posCount, expected) << "step " << i;
        // A value of 7 has no waypoint to compare with, and looking it up would read past the end
        // of the list.
        if (expected < 4) expectNear(ballAgent->destination(), waypoint(expected));
    }
}

INSTANTIATE_TEST_SUITE_P(SceneValues, BallCycle,
                         ::testing::Values(CycleCase{0, {0, 1, 2, 3, 0, 1}}, CycleCase{3, {3, 0, 1}},
                                           CycleCase{7, {7, 0, 1}}));

TEST_F(BallPlay, ASceneValueBeyondTheWaypointsWarnsAndSendsTheBallNowhereAtStart) {
    makeBall(7);
    engine.step();
    // The agent gets no destination at all, rather than falling back to some other waypoint.
    EXPECT_FALSE(ballAgent->hasPath());
    bool warned = false;
    for (const std::string& line : engine.log().all()) warned = warned || line.find("no waypoint 7") != std::string::npos;
    EXPECT_TRUE(warned);
}

TEST_F(BallPlay, ChildChasesTheBallAndSendsItOnOncePerCatch) {
    makeBall();
    makeChild({-4, 0, -3});
    std::vector<int> sent;
    int last = ball->posCount;
    // Ends after five sends or 40 s of game time. If the child stalls, the list stays short and
    // the final comparison fails instead of the loop hanging.
    for (int frame = 0; frame < 60 * 40 && sent.size() < 5; ++frame) {
        engine.step();
        if (ball->posCount == last) continue;
        // A send happens only at the ball, and only once the child had run.
        EXPECT_LE(distance(child->transform().position(), ball->transform().position()), 0.5f + 0.1f);
        EXPECT_FALSE(child->chk);
        last = ball->posCount;
        sent.push_back(last);
    }
    // Five sends cover a full round of the four waypoints and one step beyond the wrap.
    EXPECT_EQ(sent, (std::vector<int>{1, 2, 3, 0, 1}));
}

TEST_F(BallPlay, ChildStandingAtAStillBallDoesNotSendItAgain) {
    makeBall();
    makeChild({6, 0, -3});
    // Six frames let both get started; at 4 m/s the ball covers no more than 0.4 m before it is
    // stopped.
    runSeconds(0.1);
    ballAgent->isStopped = true;  // the ball stays near the origin whatever it is told
    int frames = 0;
    while (ball->posCount == 0 && frames++ < 60 * 10) engine.step();
    // The catch moves posCount on, but the stopped ball stays where it is, so the child remains
    // beside it for the second half of the test.
    ASSERT_EQ(ball->posCount, 1) << "one catch";
    EXPECT_FALSE(child->chk);
    int sends = 0;
    // last is refreshed after each pass, so every change of posCount is counted once, even if
    // there were several.
    for (int frame = 0, last = ball->posCount; frame < 3 * 60; ++frame, last = ball->posCount) {
        engine.step();
        if (ball->posCount != last) ++sends;
    }
    EXPECT_EQ(sends, 0) << "standing at the ball is no new catch";
    EXPECT_LT(glm::length(child->gameObject().getComponent<bc::CharacterMotor>()->input()), 1e-6f)
        << "the child stopped";
}

TEST_F(BallPlay, ChildWithoutATargetStandsAndSendsNothing) {
    makeBall();
    // makeChild has already set the ball as target; it is cleared before the first step, so the
    // child never runs with one.
    makeChild({3, 0, -3}).SetTarget(nullptr);
    runSeconds(2);
    EXPECT_EQ(ball->posCount, 0);
    EXPECT_FALSE(child->chk);
}

struct KickCase {
    const char* name;
    const char* tag;
    bool footIsTrigger;
    bool hops;
};

// Checks which feet make the ball hop, with the foot's tag and trigger setting taken from the
// case.
class BallKick : public ::testing::Test, public ::testing::WithParamInterface<KickCase> {
protected:
    BallKick() {
        bc::GameObject& b = engine.createObject("ball");
        b.transform().setPosition({0, 0.2f, 0});
        b.addComponent<bc::SphereCollider>().setRadius(0.2f);
        body = &b.addComponent<bc::Rigidbody>();
        b.addComponent<BallMovement>();
        foot = &engine.createObject("foot");
        foot->setTag(GetParam().tag);
        auto& sensor = foot->addComponent<bc::SphereCollider>();
        sensor.setRadius(0.12f);
        sensor.setTrigger(GetParam().footIsTrigger);
        // Kinematic, so the foot goes where the test puts it and is not pushed away by the ball.
        foot->addComponent<bc::Rigidbody>().isKinematic = true;
        // Parked well out of reach: the two radii add up to 0.32 m, and the foot is 2 m away while
        // the first frames run.
        foot->transform().setPosition({2, 0.2f, 0});
        engine.runFrames(3);
    }
    // Swings the foot into the ball, lets one contact happen and takes it away.
    float kick() {
        // Speed and position are put back so that a second kick measures its own hop and not what
        // is left of the first.
        body->velocity = {0, 0, 0};
        body->gameObject().transform().setPosition({0, 0.2f, 0});
        // At 0.25 m between the centres and 0.32 m of radii, the shapes overlap by 0.07 m.
        foot->transform().setPosition({-0.25f, 0.2f, 0});
        engine.runFrames(3);
        // Read before the foot is withdrawn, so the frames that follow do not alter the result.
        float rise = body->velocity.y;
        // The frames without contact end the touch; otherwise the next kick would continue the old
        // one.
        foot->transform().setPosition({2, 0.2f, 0});
        engine.runFrames(3);
        return rise;
    }

    bc::Engine engine;
    bc::Rigidbody* body = nullptr;
    bc::GameObject* foot = nullptr;
};

TEST_P(BallKick, HopsOnEveryTouchOfAFoot) {
    // The second round shows that the hop is not used up by the first touch.
    for (int touch = 0; touch < 2; ++touch) {
        float rise = kick();
        if (GetParam().hops)
            EXPECT_NEAR(rise, 50.0f * 0.02f, 1e-4f) << "a force of 50 for one 0.02 s step on 1 kg, touch " << touch;
        else
            EXPECT_EQ(rise, 0.0f);
    }
}

// The first and third cases differ only in the tag, the first and second only in the trigger
// setting: the tag decides, and a solid foot works as well as a trigger.
INSTANTIATE_TEST_SUITE_P(Feet, BallKick,
                         ::testing::Values(KickCase{"TriggerFoot", "PlayerFoot", true, true},
                                           KickCase{"SolidFoot", "PlayerFoot", false, true},
                                           KickCase{"OtherTag", "Untagged", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
