// Navigation agents on the navigation mesh: around a wall that stands
// between them and the goal, with the way left measured along the path;
// as near as they can get to a goal that is closed off; a new way when a
// wall is switched off or on; and the AI driver's follower around a wall.
#include <gtest/gtest.h>

#include "platform/CharacterAiDriver.h"
#include "platform/CharacterMotor.h"
#include "platform/Engine.h"
#include "platform/NavAgent.h"
#include "platform/NavWorld.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"

using namespace bc;

namespace {

float ground(Vec3 a, Vec3 b) { return glm::length(Vec2(a.x - b.x, a.z - b.z)); }

struct PathFixture : ::testing::Test {
    Engine engine;
    // A standing wall: its foot at y 0, `size` across, turned `heading` degrees.
    BoxCollider& wall(Vec3 centre, Vec3 size, float heading = 0) {
        GameObject& o = engine.createObject("wall");
        o.transform().setPosition(centre);
        o.transform().setRotation(glm::angleAxis(glm::radians(heading), Vec3(0, 1, 0)));
        auto& box = o.addComponent<BoxCollider>();
        box.setSize(size);
        box.setCenter({0, size.y / 2, 0});
        return box;
    }
    NavAgent& agent(Vec3 at) {
        GameObject& o = engine.createObject("walker");
        o.transform().setPosition(at);
        auto& a = o.addComponent<NavAgent>();
        a.speed = 3;
        a.stoppingDistance = 0.2f;
        return a;
    }
    // Steps until the agent stops or the time is up; the way left must
    // never grow, and the agent never comes nearer the wall than its radius.
    void walk(NavAgent& a, const BoxCollider* near = nullptr, int frames = 60 * 20) {
        float last = a.remainingDistance();
        for (int f = 0; f < frames && a.desiredVelocity() != Vec3(0); ++f) {
            engine.step();
            const float left = a.remainingDistance();
            ASSERT_LE(left, last + 1e-3f) << "the way left grew at frame " << f;
            last = left;
            if (near) {
                const Bounds b = near->bounds();
                const Vec3 p = a.transform().position();
                const float dx = std::max({b.min.x - p.x, 0.0f, p.x - b.max.x});
                const float dz = std::max({b.min.z - p.z, 0.0f, p.z - b.max.z});
                // Contours are simplified by up to a cell or so: corners are cut a little.
                ASSERT_GT(std::hypot(dx, dz), a.radius * 0.8f) << "at frame " << f;
            }
        }
    }
};

struct WallCase {
    const char* name;
    float thickness;
    float heading;  // of the wall, about its centre
};

class AroundAWall : public PathFixture, public ::testing::WithParamInterface<WallCase> {};

TEST_P(AroundAWall, the_agent_walks_round_the_wall_to_its_goal) {
    const WallCase& c = GetParam();
    const BoxCollider& w = wall({5, 0, 0}, {c.thickness, 3, 8}, c.heading);
    NavAgent& a = agent({0, 0, 0});
    const Vec3 goal{10, 0, 0};
    ASSERT_TRUE(a.setDestination(goal));
    EXPECT_GE(a.corners().size(), 2u) << "a corner at the end of the wall";
    EXPECT_GT(a.remainingDistance(), 10.5f) << "measured along the path, not straight";
    EXPECT_TRUE(a.pathComplete());
    walk(a, c.heading == 0 ? &w : nullptr);
    EXPECT_LE(ground(a.transform().position(), goal), a.stoppingDistance + 0.05f);
    EXPECT_NEAR(a.remainingDistance(), a.stoppingDistance, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Walls, AroundAWall,
                         ::testing::Values(WallCase{"thick", 1.0f, 0}, WallCase{"thin", 0.2f, 0},
                                           WallCase{"thinner_than_a_cell", 0.05f, 0},
                                           WallCase{"slanted", 0.2f, 35}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PathFixture, a_clear_way_is_walked_straight_with_no_mesh) {
    wall({5, 0, 6}, {0.2f, 3, 4});  // beside the way, not on it
    NavAgent& a = agent({0, 0, 0});
    a.setDestination({10, 0, 0});
    ASSERT_EQ(a.corners().size(), 1u);
    EXPECT_NEAR(a.remainingDistance(), 10, 1e-4f);
    walk(a);
    EXPECT_EQ(engine.physics().navigation().meshesBuilt(), 0);
}

TEST_F(PathFixture, a_goal_closed_off_is_walked_to_as_near_as_the_floor_allows) {
    // A pen of four walls round the goal.
    for (Vec3 at : {Vec3(8, 0, 0), Vec3(12, 0, 0)}) wall(at, {0.2f, 3, 4.2f});
    for (Vec3 at : {Vec3(10, 0, -2), Vec3(10, 0, 2)}) wall(at, {4.2f, 3, 0.2f});
    NavAgent& a = agent({0, 0, 0});
    a.setDestination({10, 0, 0});
    EXPECT_FALSE(a.pathComplete());
    walk(a);
    const Vec3 at = a.transform().position();
    const float out = std::max(std::abs(at.x - 10), std::abs(at.z));
    EXPECT_GT(out, 2.1f + a.radius - 0.05f) << "outside the pen";
    EXPECT_LT(out, 2.1f + a.radius + 0.5f) << "right by its wall";
    EXPECT_EQ(a.desiredVelocity(), Vec3(0));
    EXPECT_TRUE(engine.log().all().empty()) << engine.log().all().front();
}

TEST_F(PathFixture, switching_a_wall_off_or_on_changes_the_way) {
    BoxCollider& w = wall({5, 0, 0}, {0.2f, 3, 8});
    NavAgent& a = agent({0, 0, 0});
    a.setDestination({10, 0, 0});
    ASSERT_GE(a.corners().size(), 2u);
    w.setEnabled(false);  // a door opened
    engine.runFrames(2);  // a fixed step
    EXPECT_EQ(a.corners().size(), 1u) << "straight through now";
    w.setEnabled(true);
    engine.runFrames(2);
    EXPECT_GE(a.corners().size(), 2u) << "round it again";
    walk(a);
    EXPECT_LE(ground(a.transform().position(), {10, 0, 0}), 0.3f);
}

TEST_F(PathFixture, movers_are_not_laid_into_the_way) {
    GameObject& someone = engine.createObject("someone");
    someone.transform().setPosition({5, 0, 0});
    someone.addComponent<CapsuleCollider>();
    someone.addComponent<CharacterMotor>();
    NavAgent& a = agent({0, 0, 0});
    a.setDestination({10, 0, 0});
    EXPECT_EQ(a.corners().size(), 1u) << "people step aside; they are not walls";
}

TEST_F(PathFixture, a_follower_reaches_its_leader_round_a_wall_between_them) {
    wall({5, 0, 0}, {0.2f, 3, 8});
    GameObject& leader = engine.createObject("leader");
    leader.transform().setPosition({10, 0, 0});
    GameObject& follower = engine.createObject("follower");
    follower.addComponent<CapsuleCollider>().setRadius(0.3f);
    NavAgent& nav = follower.addComponent<NavAgent>();
    nav.stoppingDistance = 1.0f;
    follower.addComponent<CharacterMotor>();
    follower.addComponent<CharacterAiDriver>().setTarget(&leader.transform());
    engine.runFrames(2);  // a fixed step
    ASSERT_GE(nav.corners().size(), 2u);
    float last = nav.remainingDistance();
    EXPECT_GT(last, 10.5f);
    for (int f = 0; f < 60 * 20 && nav.remainingDistance() > nav.stoppingDistance; ++f) {
        engine.step();
        EXPECT_LE(nav.remainingDistance(), last + 1e-3f);
        last = nav.remainingDistance();
    }
    EXPECT_LE(ground(follower.transform().position(), leader.transform().position()), 1.05f);
}

}  // namespace
