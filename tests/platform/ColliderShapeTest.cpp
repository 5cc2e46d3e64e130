// The narrow phase: which shapes overlap, where rays enter them, and the
// world-space shapes and bounds of the collider components.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/ColliderShape.h"
#include "platform/Engine.h"
#include "platform/physics/SphereCollider.h"

using namespace bc;

namespace {

// Checks the narrow phase on bare shapes first, then the shapes that collider components derive
// from their object's pose. Three small builders make the shapes, and two tables of named cases
// feed them to shapesOverlap and rayHitsShape. The cases sit just on either side of contact, so a
// small error in a distance or an axis flips a result. The last test goes through an Engine and
// reads world bounds from a box, a sphere and a capsule on one scaled, turned object. A sphere is
// built as a round shape whose two ends coincide.
ColliderShape sphere(Vec3 c, float r) { return ColliderShape::round(c, c, r); }
ColliderShape capsule(Vec3 a, Vec3 b, float r) { return ColliderShape::round(a, b, r); }
// Takes half extents, unlike BoxCollider::setSize, which takes the full size: Vec3(1) here is a
// cube 2 across. The yaw turns it about the y axis.
ColliderShape box(Vec3 c, Vec3 half, float yawDegrees = 0) {
    return ColliderShape::box(c, glm::angleAxis(glm::radians(yawDegrees), Vec3(0, 1, 0)), half);
}

// One pair of shapes and the expected answer. The name becomes part of the test's name, so it must
// be unique in the table and use only letters, digits and underscores.
struct OverlapCase {
    const char* name;
    ColliderShape s, t;
    bool overlap;
};

class OverlapTest : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(OverlapTest, overlap_is_symmetric_and_exact_at_the_edges) {
    const auto& c = GetParam();
    EXPECT_EQ(shapesOverlap(c.s, c.t), c.overlap);
    // The pair is tried both ways round, since the two shapes may be of different kinds and either
    // may come first.
    EXPECT_EQ(shapesOverlap(c.t, c.s), c.overlap);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, OverlapTest,
    ::testing::Values(
        OverlapCase{"spheres_touching", sphere(Vec3(0), 1), sphere(Vec3(1.99f, 0, 0), 1), true},
        OverlapCase{"spheres_apart", sphere(Vec3(0), 1), sphere(Vec3(2.01f, 0, 0), 1), false},
        OverlapCase{"capsule_side_near_sphere", capsule(Vec3(0, -1, 0), Vec3(0, 1, 0), 0.5f), sphere(Vec3(0.9f, 0.8f, 0), 0.5f), true},
        OverlapCase{"capsule_above_sphere", capsule(Vec3(0, -1, 0), Vec3(0, 1, 0), 0.5f), sphere(Vec3(0, 2.6f, 0), 0.5f), false},
        OverlapCase{"crossed_capsules", capsule(Vec3(-2, 0, 0), Vec3(2, 0, 0), 0.2f), capsule(Vec3(0, 0, -2), Vec3(0, 0.3f, 2), 0.2f), true},
        OverlapCase{"parallel_capsules_apart", capsule(Vec3(-2, 0, 0), Vec3(2, 0, 0), 0.2f), capsule(Vec3(-2, 0, 0.5f), Vec3(2, 0, 0.5f), 0.2f), false},
        OverlapCase{"sphere_inside_box", sphere(Vec3(0), 0.1f), box(Vec3(0), Vec3(1)), true},
        OverlapCase{"sphere_at_box_face", sphere(Vec3(1.4f, 0, 0), 0.5f), box(Vec3(0), Vec3(1)), true},
        OverlapCase{"sphere_off_box_corner", sphere(Vec3(1.4f, 1.4f, 1.4f), 0.5f), box(Vec3(0), Vec3(1)), false},
        OverlapCase{"sphere_near_turned_box_corner", sphere(Vec3(1.3f, 0, 0), 0.1f), box(Vec3(0), Vec3(1), 45), true},
        OverlapCase{"sphere_beyond_turned_box_corner", sphere(Vec3(1.6f, 0, 0), 0.1f), box(Vec3(0), Vec3(1), 45), false},
        // Upright beside a face: the capsule's axis runs parallel to the box's.
        OverlapCase{"upright_capsule_beside_box", capsule(Vec3(1.3f, -1, 0), Vec3(1.3f, 1, 0), 0.25f), box(Vec3(0), Vec3(1)), false},
        OverlapCase{"upright_capsule_touching_box", capsule(Vec3(1.3f, -1, 0), Vec3(1.3f, 1, 0), 0.35f), box(Vec3(0), Vec3(1)), true},
        OverlapCase{"capsule_through_box", capsule(Vec3(-5, 0, 0), Vec3(5, 0, 0), 0.1f), box(Vec3(0), Vec3(0.5f)), true},
        // The segment passes the corner (0.5, 0.5) at 0.141.
        OverlapCase{"capsule_passing_box_corner", capsule(Vec3(-5, 0, 6.2f), Vec3(5, 0, -3.8f), 0.1f), box(Vec3(0), Vec3(0.5f)), false},
        OverlapCase{"fat_capsule_grazing_box_corner", capsule(Vec3(-5, 0, 6.2f), Vec3(5, 0, -3.8f), 0.2f), box(Vec3(0), Vec3(0.5f)), true},
        OverlapCase{"boxes_face_to_face", box(Vec3(0), Vec3(1)), box(Vec3(1.99f, 0, 0), Vec3(1)), true},
        OverlapCase{"boxes_apart", box(Vec3(0), Vec3(1)), box(Vec3(2.01f, 0, 0), Vec3(1)), false},
        // Apart only along an axis that is neither box's face normal.
        OverlapCase{"turned_boxes_apart_on_an_edge_axis", box(Vec3(0), Vec3(1), 45), box(Vec3(2.4f, 0, 0), Vec3(1), 45), true},
        OverlapCase{"turned_box_corner_off_a_face", box(Vec3(0), Vec3(1)), box(Vec3(2.5f, 0, 0), Vec3(1), 45), false},
        OverlapCase{"turned_box_corner_into_a_face", box(Vec3(0), Vec3(1)), box(Vec3(2.3f, 0, 0), Vec3(1), 45), true}),
    [](const auto& info) { return std::string(info.param.name); });

// One ray against one shape. The direction need not have unit length, as the test normalises it;
// distance and normal are read only when a hit is expected.
struct RayCase {
    const char* name;
    ColliderShape shape;
    Vec3 origin, direction;
    bool hit;
    float distance;
    Vec3 normal;
};

class RayShapeTest : public ::testing::TestWithParam<RayCase> {};

TEST_P(RayShapeTest, a_ray_enters_at_the_first_surface) {
    const auto& c = GetParam();
    // No valid distance is negative, so a hit that left t unwritten would show, even in the case
    // that expects 0.
    float t = -1;
    Vec3 n(0);
    // The 100 is the ray's reach, well beyond every shape in the table. A wrong answer ends the
    // test here, before t and n are compared.
    ASSERT_EQ(rayHitsShape(c.shape, c.origin, glm::normalize(c.direction), 100, &t, &n), c.hit);
    if (!c.hit) return;
    EXPECT_NEAR(t, c.distance, 1e-4f);
    EXPECT_NEAR(glm::distance(n, c.normal), 0, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, RayShapeTest,
    ::testing::Values(
        RayCase{"sphere_head_on", sphere(Vec3(0, 0, 10), 1), Vec3(0), Vec3(0, 0, 1), true, 9, Vec3(0, 0, -1)},
        RayCase{"sphere_behind", sphere(Vec3(0, 0, -10), 1), Vec3(0), Vec3(0, 0, 1), false, 0, Vec3(0)},
        RayCase{"sphere_missed", sphere(Vec3(0, 2, 10), 1), Vec3(0), Vec3(0, 0, 1), false, 0, Vec3(0)},
        RayCase{"from_inside_a_sphere", sphere(Vec3(0), 1), Vec3(0), Vec3(0, 0, 1), true, 0, Vec3(0, 0, -1)},
        RayCase{"capsule_side", capsule(Vec3(5, -1, 0), Vec3(5, 1, 0), 0.5f), Vec3(0, 0.5f, 0), Vec3(1, 0, 0), true, 4.5f, Vec3(-1, 0, 0)},
        RayCase{"capsule_cap_from_above", capsule(Vec3(0, -1, 0), Vec3(0, 1, 0), 0.5f), Vec3(0, 10, 0), Vec3(0, -1, 0), true, 8.5f, Vec3(0, 1, 0)},
        RayCase{"capsule_missed_above", capsule(Vec3(5, -1, 0), Vec3(5, 1, 0), 0.5f), Vec3(0, 1.6f, 0), Vec3(1, 0, 0), false, 0, Vec3(0)},
        RayCase{"box_face", box(Vec3(0, 0, 5), Vec3(1)), Vec3(0), Vec3(0, 0, 1), true, 4, Vec3(0, 0, -1)},
        // Just right of the near corner: the face turned towards +x.
        RayCase{"turned_box_face", box(Vec3(0, 0, 5), Vec3(1), 45), Vec3(0.1f, 0, 0), Vec3(0, 0, 1), true,
                5.1f - std::sqrt(2.0f), glm::normalize(Vec3(1, 0, -1))},
        RayCase{"box_missed", box(Vec3(3, 0, 5), Vec3(1)), Vec3(0), Vec3(0, 0, 1), false, 0, Vec3(0)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ColliderWorldShape, follows_the_pose_and_the_scale_of_its_object) {
    Engine engine;
    GameObject& parent = engine.createObject("parent");
    parent.transform().setPosition(Vec3(10, 0, 0));
    parent.transform().setEulerAngles(Vec3(0, 90, 0));
    parent.transform().setLocalScale(Vec3(2));
    GameObject& o = engine.createObject("o", &parent);
    // The parent doubles this offset and turns it from z to x, so the object stands at x 10 + 2 =
    // 12 in the world.
    o.transform().setLocalPosition(Vec3(0, 0, 1));

    auto& b = o.addComponent<BoxCollider>();
    // The centre is in local units too: 1 up becomes 2 up in the world.
    b.setCenter(Vec3(0, 1, 0));
    b.setSize(Vec3(1, 2, 4));
    Bounds bb = b.bounds();
    // Local z (4 long, doubled) lies along world x after the 90° turn.
    EXPECT_NEAR(bb.center().x, 12, 1e-4f);
    EXPECT_NEAR(bb.center().y, 2, 1e-4f);
    EXPECT_NEAR(bb.size().x, 8, 1e-4f);
    EXPECT_NEAR(bb.size().y, 4, 1e-4f);
    EXPECT_NEAR(bb.size().z, 2, 1e-4f);

    auto& s = o.addComponent<SphereCollider>();
    s.setRadius(0.5f);
    // A diameter of 1, doubled by the parent's scale.
    EXPECT_NEAR(s.bounds().size().x, 2, 1e-4f);

    auto& c = o.addComponent<CapsuleCollider>();
    c.setRadius(0.25f);
    c.setHeight(1);
    // The height includes the caps: 1 doubled gives 2, not 2 plus two radii.
    EXPECT_NEAR(c.bounds().size().y, 2, 1e-4f);
    EXPECT_NEAR(c.bounds().size().x, 1, 1e-4f);
    c.setHeight(0.1f);  // never shorter than its two caps
    // The two caps need 2 * 0.25 = 0.5, which replaces the 0.1 asked for and doubles to 1.
    EXPECT_NEAR(c.bounds().size().y, 1, 1e-4f);
}

}  // namespace
