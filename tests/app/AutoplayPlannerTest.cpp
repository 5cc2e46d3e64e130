// The bot's way to a goal: the straight line where ray casts find it free,
// a navigation-mesh path around solid colliders otherwise, and a clear
// answer when the goal cannot be reached.
#include <gtest/gtest.h>

#include "bot/AutoplayPlanner.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/CharacterMotor.h"
#include "platform/Engine.h"

using namespace bc;

namespace {

// The walker stands at the origin with a capsule of radius 0.3 whose centre is half its height up,
// so its feet are on y = 0. Goals in these tests lie at positive z, and obstacles are set across
// or beside that line.
struct AutoplayPlannerTest : ::testing::Test {
    Engine engine;
    GameObject& walker = engine.createObject("walker");
    AutoplayPlanner planner{engine};
    MoverShape shape{0.5f, 1.8f};

    AutoplayPlannerTest() {
        walker.addComponent<CharacterMotor>();
        auto& body = walker.addComponent<CapsuleCollider>();
        body.setRadius(0.3f);
        body.setHeight(1.8f);
        body.setCenter({0, 0.9f, 0});
    }
    GameObject& box(const std::string& name, Vec3 at, Vec3 size, float yaw = 0) {
        GameObject& o = engine.createObject(name);
        o.transform().setPosition(at);
        o.transform().setEulerAngles({0, yaw, 0});
        auto& c = o.addComponent<BoxCollider>();
        c.setSize(size);
        // Lifts the collider by half its height, so "at" is the middle of the underside: a box at
        // y = 2.2 with height 0.3 fills 2.2 to 2.5.
        c.setCenter({0, size.y / 2, 0});
        return o;
    }
    PathPlan plan(Vec3 to) {
        // Needed before each plan: without a step the ray casts would not meet boxes that were
        // just added or moved.
        engine.step();  // colliders come into the world
        return planner.plan(walker, walker.transform().position(), to, shape);
    }
};

// How close the polyline from `from` through the points comes to the box's
// ground rectangle (axis-aligned boxes only).
float clearance(Vec3 from, const std::vector<Vec3>& points, Vec3 centre, Vec3 size) {
    // With no points the result stays at this large value.
    float nearest = 1e9f;
    Vec3 a = from;
    for (const Vec3& b : points) {
        // Samples 101 points on each leg, both ends included, so a leg 10 long is measured every
        // 0.1.
        for (int i = 0; i <= 100; ++i) {
            const Vec3 p = a + (b - a) * (i / 100.0f);
            // Distance beyond the edge on each axis, 0 when within it. For a box 8 wide centred on
            // x = 0, a point at x = 5 gives 5 - 4 = 1; a point inside the rectangle gives 0 on
            // both axes.
            const float dx = std::max(std::abs(p.x - centre.x) - size.x / 2, 0.0f);
            const float dz = std::max(std::abs(p.z - centre.z) - size.z / 2, 0.0f);
            nearest = std::min(nearest, std::sqrt(dx * dx + dz * dz));
        }
        a = b;
    }
    return nearest;
}

TEST_F(AutoplayPlannerTest, takes_the_straight_line_when_it_is_free) {
    // The shed covers x from 5 to 7, well away from the line along x = 0.
    box("a shed aside", {6, 0, 5}, {2, 2, 2});
    const PathPlan p = plan({0, 0, 10});
    ASSERT_TRUE(p.found) << p.problem;
    EXPECT_TRUE(p.straight);
    // The path holds the goal but not the start, so a straight way is a single point. No mesh may
    // be built for it.
    ASSERT_EQ(p.points.size(), 1u);
    EXPECT_NEAR(p.points[0].z, 10, 1e-4f);
    EXPECT_EQ(planner.meshesBuilt(), 0);
}

TEST_F(AutoplayPlannerTest, goes_round_a_wall_keeping_its_body_clear) {
    // The wall covers x from -4 to 4 across the direct line, so the path needs at least one corner
    // before the goal.
    const Vec3 wallAt{0, 0, 5}, wallSize{8, 2.5f, 0.4f};
    box("wall", wallAt, wallSize);
    const PathPlan p = plan({0, 0, 10});
    ASSERT_TRUE(p.found) << p.problem;
    EXPECT_FALSE(p.straight);
    ASSERT_GE(p.points.size(), 2u);
    EXPECT_LT(glm::distance(p.points.back(), Vec3(0, 0, 10)), 0.2f);
    // 0.3 is the capsule's radius: a centre line farther off than that keeps the body from
    // touching the wall.
    EXPECT_GT(clearance({0, 0, 0}, p.points, wallAt, wallSize), 0.3f);
}

TEST_F(AutoplayPlannerTest, a_wall_turned_on_the_ground_is_gone_round_too) {
    box("turned wall", {0, 0, 5}, {8, 2.5f, 0.4f}, 30);
    const PathPlan p = plan({0, 0, 10});
    ASSERT_TRUE(p.found) << p.problem;
    EXPECT_FALSE(p.straight);
    // Every leg of the path is free for the walker's body.
    Vec3 a{0, 0, 0};
    for (const Vec3& b : p.points) {
        // clearance() cannot measure a turned box, so the planner's own line test checks each leg.
        // Its first value, 0.2, is smaller than the 0.5 used for planning, which leaves slack
        // where a leg passes close to a corner.
        EXPECT_TRUE(planner.lineIsFree(walker, a, b, {0.2f, 1.8f})) << "leg to (" << b.x << ", " << b.z << ")";
        a = b;
    }
}

TEST_F(AutoplayPlannerTest, a_goal_walled_in_has_no_path_and_says_why) {
    // The walls are centred 3 from the middle and are 6.4 long and 0.4 thick, so each reaches 3.2
    // both ways and they overlap at the corners, leaving no gap.
    const Vec3 room{0, 0, 10};
    box("north wall", room + Vec3(0, 0, 3), {6.4f, 2.5f, 0.4f});
    box("south wall", room + Vec3(0, 0, -3), {6.4f, 2.5f, 0.4f});
    box("east wall", room + Vec3(3, 0, 0), {0.4f, 2.5f, 6.4f});
    box("west wall", room + Vec3(-3, 0, 0), {0.4f, 2.5f, 6.4f});
    const PathPlan p = plan(room);
    EXPECT_FALSE(p.found);
    EXPECT_TRUE(p.points.empty());
    EXPECT_NE(p.problem.find("closed off"), std::string::npos) << p.problem;
}

// Everything lies inside the searched square, so what is left out is left out for its kind or
// height and not for its place.
TEST_F(AutoplayPlannerTest, counts_only_solid_things_in_the_way_of_the_body) {
    box("crate", {3, 0, 3}, {1, 1, 1});
    box("sign overhead", {-3, 2.2f, 3}, {1, 0.3f, 1});  // above the head
    box("painted line", {0, 0, 3}, {4, 0.02f, 0.3f});    // stepped over
    GameObject& volume = box("goal volume", {3, 0, -3}, {2, 2, 2});
    volume.getComponent<BoxCollider>()->setTrigger(true);
    GameObject& person = box("a person", {-3, 0, -3}, {0.6f, 1.8f, 0.6f});
    person.addComponent<CharacterMotor>();
    GameObject& held = box("held box", {0, 1, 0.5f}, {0.3f, 0.3f, 0.3f});
    // As a child of the walker the box counts as part of it, though it is solid and at body
    // height.
    held.setParent(&walker);
    engine.step();
    const std::vector<Footprint> found = planner.obstacles(walker, {{-10, -10}, {10, 10}}, 0, shape);
    ASSERT_EQ(found.size(), 1u) << "only the crate";
    // Footprint corners are on the ground plane: their y holds the world's z. The crate spans 2.5
    // to 3.5 on both axes.
    for (const Vec2& c : found[0].corners) {
        EXPECT_NEAR(std::abs(c.x - 3), 0.5f, 1e-3f);
        EXPECT_NEAR(std::abs(c.y - 3), 0.5f, 1e-3f);
    }
    // The last argument adds the box with a CharacterMotor, which is otherwise left out.
    EXPECT_EQ(planner.obstacles(walker, {{-10, -10}, {10, 10}}, 0, shape, true).size(), 2u) << "with the person";
}

TEST_F(AutoplayPlannerTest, reuses_its_mesh_while_nothing_moves_and_builds_anew_when_something_does) {
    GameObject& wall = box("wall", {0, 0, 5}, {8, 2.5f, 0.4f});
    ASSERT_TRUE(plan({0, 0, 10}).found);
    // A new goal over unchanged ground must not cost a second mesh.
    ASSERT_TRUE(plan({0.5f, 0, 10}).found);
    EXPECT_EQ(planner.meshesBuilt(), 1);
    // The wall now covers x from -2 to 6 and still blocks the direct line; otherwise the straight
    // way would do and no mesh would be needed.
    wall.transform().setPosition({2, 0, 5});
    const PathPlan p = plan({0, 0, 10});
    ASSERT_TRUE(p.found);
    EXPECT_EQ(planner.meshesBuilt(), 2);
    EXPECT_GT(clearance({0, 0, 0}, p.points, {2, 0, 5}, {8, 2.5f, 0.4f}), 0.3f);
}

}  // namespace
