// Navigation agents: straight walks on the ground, the stopping distance,
// what they report, and the AI driver that walks a character with one.
#include <gtest/gtest.h>

#include "platform/physics/CapsuleCollider.h"
#include "platform/CharacterAiDriver.h"
#include "platform/CharacterMotor.h"
#include "platform/Engine.h"
#include "platform/NavAgent.h"

using namespace bc;

namespace {

// The engine is declared in the fixture, so each test starts with an empty world. `agent()` puts
// the object in place before it adds the component, so the agent begins at `at`.
struct AgentFixture : ::testing::Test {
    Engine engine;
    NavAgent& agent(Vec3 at = Vec3(0)) {
        GameObject& o = engine.createObject("walker");
        o.transform().setPosition(at);
        return o.addComponent<NavAgent>();
    }
    // Leaves out y, since the agents here keep their own height while they walk.
    static float groundDistance(Vec3 a, Vec3 b) { return glm::length(Vec2(a.x - b.x, a.z - b.z)); }
};

TEST_F(AgentFixture, walks_to_the_stopping_distance_and_reports_what_is_left) {
    // Starts 1.5 m above the destination's height. The 10 m expected below shows that the
    // remaining distance is measured on the ground.
    NavAgent& a = agent(Vec3(0, 1.5f, 0));
    a.speed = 3;
    a.stoppingDistance = 2;
    ASSERT_TRUE(a.setDestination(Vec3(10, 0, 0)));
    // Both values are read before the first frame: a destination takes effect as soon as it is
    // accepted.
    EXPECT_NEAR(a.remainingDistance(), 10, 1e-4f);
    EXPECT_NEAR(a.desiredVelocity().x, 3, 1e-4f);

    engine.runFrames(60);  // one second: accelerating, then at full speed
    // At 3 m/s from the first frame it would stand at x = 3. The time spent speeding up keeps it
    // short of that, but past 2.
    Vec3 p = a.transform().position();
    EXPECT_GT(p.x, 2.0f);
    EXPECT_LT(p.x, 3.0f);
    EXPECT_NEAR(a.velocity().x, 3, 1e-3f);
    EXPECT_NEAR(a.remainingDistance(), 10 - p.x, 1e-4f);

    // Five more seconds are ample for the last 6 m or so. It halts at 10 - 2 = 8, and the
    // remaining distance stays at 2 because it counts to the destination, not to the halting
    // point.
    engine.runFrames(300);
    EXPECT_NEAR(a.transform().position().x, 8, 1e-4f);
    EXPECT_EQ(a.transform().position().y, 1.5f) << "height is kept";
    EXPECT_NEAR(a.remainingDistance(), 2, 1e-4f);
    EXPECT_EQ(a.desiredVelocity(), Vec3(0));
    EXPECT_EQ(a.velocity(), Vec3(0));
    EXPECT_NEAR(a.transform().forward().x, 1, 1e-3f) << "faces the way it walked";
}

TEST_F(AgentFixture, a_new_destination_turns_the_walk_at_once) {
    NavAgent& a = agent();
    a.setDestination(Vec3(10, 0, 0));
    engine.runFrames(30);
    // Given while the agent is still moving along x. The end position must carry no trace of the
    // first destination.
    a.setDestination(Vec3(0, 0, -10));
    engine.runFrames(600);
    EXPECT_NEAR(groundDistance(a.transform().position(), Vec3(0, 0, -10)), 0, 1e-3f);
}

TEST_F(AgentFixture, a_disabled_or_stopped_agent_stands_still) {
    NavAgent& a = agent();
    a.setDestination(Vec3(10, 0, 0));
    // Stopping only suspends the walk: the desired velocity is zero while the remaining distance
    // still counts to the destination.
    a.isStopped = true;
    engine.runFrames(30);
    EXPECT_EQ(a.transform().position(), Vec3(0));
    EXPECT_EQ(a.desiredVelocity(), Vec3(0));
    EXPECT_NEAR(a.remainingDistance(), 10, 1e-4f) << "it keeps its destination";

    a.isStopped = false;
    a.setEnabled(false);
    engine.runFrames(30);
    EXPECT_EQ(a.transform().position(), Vec3(0));
    // A disabled agent refuses a new destination by returning false, and the earlier one stays in
    // force.
    EXPECT_FALSE(a.setDestination(Vec3(-5, 0, 0)));
    EXPECT_EQ(a.destination(), Vec3(10, 0, 0));

    // No destination is set again here, so the movement comes from the one given at the start.
    a.setEnabled(true);
    engine.runFrames(30);
    EXPECT_GT(a.transform().position().x, 0.1f);
}

TEST_F(AgentFixture, warp_moves_the_agent_and_keeps_its_way) {
    NavAgent& a = agent();
    a.setDestination(Vec3(10, 0, 0));
    // The 1 m left is measured from the new place at once, with no frame in between.
    a.warp(Vec3(9, 0, 0));
    EXPECT_NEAR(a.remainingDistance(), 1, 1e-4f);
    engine.runFrames(120);
    EXPECT_NEAR(a.transform().position().x, 10, 1e-4f);
}

TEST_F(AgentFixture, an_agent_that_does_not_update_its_position_only_plans) {
    NavAgent& a = agent();
    // Planning and moving are separate: with this off, the desired velocity still has full speed
    // while the transform stays put. The AI driver's tests below rest on that split.
    a.updatePosition = false;
    a.setDestination(Vec3(10, 0, 0));
    engine.runFrames(30);
    EXPECT_EQ(a.transform().position(), Vec3(0));
    EXPECT_NEAR(a.desiredVelocity().x, a.speed, 1e-4f);
}

// Puts agent, motor and driver on one object, with the target 10 m ahead along z. The members are
// set up in the order they are declared, after the base's engine, which they need.
struct AiFixture : AgentFixture {
    GameObject& target = engine.createObject("target");
    GameObject& walker = engine.createObject("walker");
    NavAgent& nav = walker.addComponent<NavAgent>();
    CharacterMotor& motor = walker.addComponent<CharacterMotor>();
    CharacterAiDriver& driver = walker.addComponent<CharacterAiDriver>();
    AiFixture() {
        walker.addComponent<CapsuleCollider>();
        target.transform().setPosition(Vec3(0, 0, 10));
        nav.stoppingDistance = 1.5f;
        driver.setTarget(&target.transform());
    }
};

TEST_F(AiFixture, the_ai_driver_walks_the_character_to_its_target_at_the_motor_speed) {
    engine.runFrames(60);
    // The motor walks (2 m/s); the agent only plans, so it is not twice as fast.
    EXPECT_NEAR(walker.transform().position().z, motor.moveSpeed * 1.0f, 0.1f);
    EXPECT_GT(motor.forwardAmount(), 0.4f);
    engine.runFrames(600);
    // The character halts once it is within the 1.5 m stopping distance. The lower bound allows it
    // to run on by less than 0.2 m.
    float left = groundDistance(walker.transform().position(), target.transform().position());
    EXPECT_LE(left, 1.5f);
    EXPECT_GT(left, 1.3f);
    EXPECT_FALSE(motor.isDriven());

    // The gap grows to more than 11 m, so the driver has to take up the motor again without a new
    // `setTarget`.
    target.transform().setPosition(Vec3(0, 0, 20));
    engine.runFrames(60);
    EXPECT_TRUE(motor.isDriven()) << "follows a target that moves on";
}

TEST_F(AiFixture, without_its_driver_the_agent_walks_alone_until_it_is_disabled_too) {
    engine.runFrames(30);
    // Disabling the driver releases the motor at once, before any frame runs, and hands the
    // movement back to the agent.
    driver.setEnabled(false);
    EXPECT_FALSE(motor.isDriven());
    Vec3 at = walker.transform().position();
    engine.runFrames(30);
    EXPECT_GT(walker.transform().position().z, at.z + 0.5f) << "the agent moves the object itself now";
    nav.setEnabled(false);
    at = walker.transform().position();
    engine.runFrames(30);
    EXPECT_EQ(walker.transform().position(), at);
}

}  // namespace
