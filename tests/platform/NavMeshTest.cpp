// The navigation mesh of one floor: walls of any thickness close it, a way
// round them is found, and a goal closed off from the start is either no
// path or the nearest point that can be reached.
#include <gtest/gtest.h>

#include <string>

#include "platform/NavMesh.h"
#include "platform/physics/ColliderShape.h"

using namespace bc;

namespace {

// A wall along z at x = `x`, from z0 to z1, `thick` across.
Footprint wallAlongZ(float x, float z0, float z1, float thick) {
    // `x` is the middle of the wall: at x = 0 and 0.1 thick, its faces lie at -0.05 and 0.05.
    const float h = thick / 2;
    return {{{x - h, z0}, {x + h, z0}, {x + h, z1}, {x - h, z1}}};
}

// Builds a 20 by 20 m floor at height 0. ASSERT cannot be used in a function that returns a value,
// so a failed build is only recorded here and each caller checks for null before it uses the mesh.
std::unique_ptr<NavMesh> mesh(const std::vector<Footprint>& obstacles, float radius = 0.3f) {
    std::string problem;
    auto m = NavMesh::build({{-10, -10}, {10, 10}}, 0, obstacles, radius, problem);
    EXPECT_NE(m, nullptr) << problem;
    return m;
}

// Adds up the legs on the ground, beginning with the one from `from` to the first point, so the
// start need not be in the list.
float pathLength(Vec3 from, const std::vector<Vec3>& points) {
    float length = 0;
    for (const Vec3& p : points) {
        length += glm::length(Vec2(p.x - from.x, p.z - from.z));
        from = p;
    }
    return length;
}

// The parameter is the wall's thickness in metres.
class ThinWalls : public ::testing::TestWithParam<float> {};

TEST_P(ThinWalls, a_wall_across_the_whole_floor_closes_it_however_thin) {
    // The wall runs from -11 to 11 and the floor from -10 to 10, so there is no gap at either end.
    auto m = mesh({wallAlongZ(0.03f, -11, 11, GetParam())});
    ASSERT_NE(m, nullptr);
    const NavPath none = m->findPath({-5, 0, 0}, {5, 0, 0});
    EXPECT_FALSE(none.found) << "a wall " << GetParam() << " m thick let a path through";
    EXPECT_NE(none.problem.find("closed off"), std::string::npos) << none.problem;

    // The last argument accepts a partial path. It then counts as found but not as complete, and
    // it ends at the reachable point closest to the goal.
    const NavPath nearest = m->findPath({-5, 0, 0}, {5, 0, 2}, true);
    ASSERT_TRUE(nearest.found) << nearest.problem;
    EXPECT_FALSE(nearest.complete);
    const Vec3 end = nearest.points.back();
    EXPECT_LT(end.x, 0) << "ends on the start's side";
    // Holds for the thickest wall too: its near face is at 0.03 - 0.5 = -0.47, and the radius of
    // 0.3 puts the closest standing point at about -0.77.
    EXPECT_GT(end.x, -1.0f) << "as near to the goal as the wall allows";
    EXPECT_NEAR(end.z, 2, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Thickness, ThinWalls, ::testing::Values(0.02f, 0.1f, 0.2f, 1.0f));

TEST(NavMesh, a_path_goes_through_the_doorway_and_keeps_the_radius_from_its_sides) {
    // A wall across the floor with a doorway 1.4 m wide at z = 3.
    auto m = mesh({wallAlongZ(0, -11, 2.3f, 0.1f), wallAlongZ(0, 3.7f, 11, 0.1f)});
    ASSERT_NE(m, nullptr);
    const Vec3 from{-5, 0, -5}, to{5, 0, -5};
    const NavPath path = m->findPath(from, to);
    ASSERT_TRUE(path.found) << path.problem;
    EXPECT_TRUE(path.complete);
    ASSERT_GE(path.points.size(), 2u) << "it turns at the doorway";
    EXPECT_NEAR(path.points.back().x, 5, 0.05f);
    bool throughDoor = false;
    Vec3 at = from;
    for (const Vec3& p : path.points) {
        // Where the leg crosses the wall's line, it is inside the doorway, clear of its sides.
        if ((at.x < 0) != (p.x < 0)) {
            // The z at which the leg meets x = 0, by linear interpolation: a leg from (-1, 2) to
            // (1, 4) crosses at 2 + 2 * 1 / 2 = 3. The ends lie on different sides, so the divisor
            // is never zero.
            const float z = at.z + (p.z - at.z) * (0 - at.x) / (p.x - at.x);
            // With the radius and 5 cm of slack, the crossing has to fall between 2.55 and 3.45.
            EXPECT_GT(z, 2.3f + 0.3f - 0.05f);
            EXPECT_LT(z, 3.7f - 0.3f + 0.05f);
            throughDoor = true;
        }
        at = p;
    }
    EXPECT_TRUE(throughDoor);
    // The straight line would be 10 m. By way of z = 2.6 each half is about 9.1 m, which makes
    // 18.2 in all.
    EXPECT_GT(pathLength(from, path.points), 18.0f) << "the detour to z 3 and back";
}

TEST(NavMesh, a_doorway_narrower_than_the_walker_is_closed) {
    auto m = mesh({wallAlongZ(0, -11, 2.6f, 0.1f), wallAlongZ(0, 3.4f, 11, 0.1f)}, 0.5f);
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(m->findPath({-5, 0, 0}, {5, 0, 0}).found) << "0.8 m is too narrow for a walker 1 m across";
}

TEST(NavMesh, a_goal_inside_an_obstacle_is_approached_from_outside) {
    const Footprint block{{{2, -1}, {4, -1}, {4, 1}, {2, 1}}};
    auto m = mesh({block});
    ASSERT_NE(m, nullptr);
    // The goal is the middle of the block. Unlike the closed-off case, no partial path is asked
    // for, and the result still counts as complete.
    const NavPath path = m->findPath({-5, 0, 0}, {3, 0, 0});
    ASSERT_TRUE(path.found) << path.problem;
    EXPECT_TRUE(path.complete);
    const Vec3 end = path.points.back();
    EXPECT_TRUE(end.x < 2.0f - 0.3f || end.x > 4.0f + 0.3f) << "outside the block, clear by the radius: " << end.x;
    // Half the block's width, the radius and 0.2 m of slack: the path may end at most 1.5 m from
    // the goal along x.
    EXPECT_LT(std::abs(end.x - 3), 1.0f + 0.3f + 0.2f) << "next to it";
}

TEST(NavMesh, footprints_of_boxes_and_round_shapes_hold_their_ground_outline) {
    ColliderShape box;
    box.kind = ColliderShape::Kind::Box;
    box.center = {1, 1, 2};
    box.halfExtents = {0.5f, 1, 0.1f};
    box.rotation = glm::angleAxis(glm::radians(90.0f), Vec3(0, 1, 0));
    const Footprint f = footprintOf(box);
    ASSERT_EQ(f.corners.size(), 4u);
    // A footprint is flat, so `c.y` holds the world's z. The quarter turn swaps the half extents:
    // 0.1 now lies along x and 0.5 along z.
    for (const Vec2& c : f.corners) {
        EXPECT_NEAR(std::abs(c.x - 1), 0.1f, 1e-4f) << "turned a quarter: its thin side lies along x";
        EXPECT_NEAR(std::abs(c.y - 2), 0.5f, 1e-4f);
    }
    ColliderShape round;
    round.kind = ColliderShape::Kind::Round;
    // With both ends in one place the shape's outline on the ground is a plain circle of radius 1
    // about the origin. A corner inside that circle would leave part of it uncovered.
    round.a = round.b = {0, 0, 0};
    round.radius = 1;
    for (const Vec2& c : footprintOf(round).corners) EXPECT_GE(glm::length(c), 1.0f - 1e-4f) << "drawn outside the circle";
}

}  // namespace
