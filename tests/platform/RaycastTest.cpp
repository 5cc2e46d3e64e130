// Ray casts: nearest solid collider on the layers asked for.
#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"

using namespace bc;

namespace {

// Boxes are 1 deep and centred on z, so a ray from the origin meets a wall half a unit before its
// position.
struct RaycastFixture : ::testing::Test {
    Engine engine;
    GameObject& wall(const std::string& name, float z, int layer = 0, bool trigger = false) {
        GameObject& o = engine.createObject(name);
        o.transform().setPosition(Vec3(0, 0, z));
        o.setLayer(layer);
        auto& b = o.addComponent<BoxCollider>();
        b.setSize(Vec3(4, 4, 1));
        b.setTrigger(trigger);
        return o;
    }
    // The direction has length 2 on purpose: distances still have to come back in world units. A
    // miss returns a fresh hit, whose collider is null, and nameOf turns that into "none".
    RaycastHit cast(std::uint32_t mask = Physics::kAllLayers, float maxDistance = Physics::kInfinity) {
        RaycastHit hit;
        if (!engine.physics().raycast(Vec3(0), Vec3(0, 0, 2), maxDistance, mask, &hit)) return {};
        return hit;
    }
    static std::string nameOf(const RaycastHit& hit) { return hit.collider ? hit.collider->gameObject().name() : "none"; }
};

TEST_F(RaycastFixture, the_nearest_solid_on_an_asked_layer_is_hit) {
    wall("far", 20, 0);
    wall("near", 10, 3);
    // The trigger is the closest of the three and on an asked layer, yet the ray has to pass
    // through it.
    wall("trigger", 5, 0, true);

    RaycastHit hit = cast();
    EXPECT_EQ(nameOf(hit), "near");
    EXPECT_NEAR(hit.distance, 9.5f, 1e-4f);
    EXPECT_NEAR(hit.point.z, 9.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.z, -1, 1e-4f);

    EXPECT_EQ(nameOf(cast(1u << 0)), "far");         // layer 3 masked out
    EXPECT_EQ(nameOf(cast(1u << 3)), "near");
    EXPECT_EQ(nameOf(cast(1u << 5)), "none");
    // The nearest face is at 9.5, just beyond a reach of 9.
    EXPECT_EQ(nameOf(cast(Physics::kAllLayers, 9)), "none");  // too short
}

TEST_F(RaycastFixture, sees_what_moved_or_hid_since_the_last_physics_step) {
    GameObject& w = wall("w", 10);
    // Lets physics take in the wall at its first place. The casts below follow without another
    // step, so they must use the current transform and active state: 30 - 0.5 = 29.5.
    engine.step();
    w.transform().setPosition(Vec3(0, 0, 30));
    EXPECT_NEAR(cast().distance, 29.5f, 1e-4f);
    w.setActive(false);
    EXPECT_EQ(nameOf(cast()), "none");
}

TEST_F(RaycastFixture, a_short_ray_sees_what_moved_since_the_last_step_too) {
    GameObject& w = wall("w", 10);
    w.transform().setPosition(Vec3(50, 0, 10));  // well off the ray
    engine.runFrames(3);                          // a physics step or two
    w.transform().setPosition(Vec3(0, 0, 30));
    EXPECT_NEAR(cast(Physics::kAllLayers, 40).distance, 29.5f, 1e-4f) << "moved onto the ray";
}

// Physics hears of each move rather than looking at every collider: a move
// through a parent is heard too, and a moved object destroyed before
// physics looked is simply gone.
TEST_F(RaycastFixture, a_short_ray_sees_a_collider_its_parent_moved_and_not_one_destroyed_after_moving) {
    GameObject& holder = engine.createObject("holder");
    GameObject& w = wall("w", 10);
    w.setParent(&holder, true);
    GameObject& gone = wall("gone", 5);
    holder.transform().setPosition(Vec3(50, 0, 0));  // w well off the ray
    engine.runFrames(3);
    EXPECT_EQ(nameOf(cast(Physics::kAllLayers, 40)), "gone");

    holder.transform().setPosition(Vec3(0, 0, 10));  // w now at z 20
    gone.transform().setPosition(Vec3(0, 0, 8));
    engine.destroy(&gone);
    engine.runFrames(1);
    const RaycastHit hit = cast(Physics::kAllLayers, 40);
    EXPECT_EQ(nameOf(hit), "w");
    EXPECT_NEAR(hit.distance, 19.5f, 1e-4f);
}

// Short rays go along the grid, long ones test every collider: both find
// the same nearest one among boxes spread over many cells, on and off the ray.
TEST_F(RaycastFixture, short_and_long_rays_agree_on_the_nearest_hit) {
    for (int i = 0; i < 40; ++i) {
        GameObject& o = engine.createObject("box " + std::to_string(i));
        o.transform().setPosition(Vec3(float((i * 7) % 11) - 5, float(i % 3) - 1, 3.0f + 2.5f * i));
        o.addComponent<BoxCollider>().setSize(Vec3(0.8f, 0.8f, 0.8f));
    }
    engine.step();
    struct Ray {
        Vec3 origin, direction;
    };
    const Ray rays[] = {{{0, 0, 0}, {0, 0, 1}}, {{-5, -1, 0}, {0.1f, 0, 1}}, {{3, 1, 100}, {-0.05f, -0.01f, -1}},
                        {{0, 5, 20}, {0, -1, 0.2f}}, {{-20, 0, 30}, {1, 0, 0.05f}}};
    for (const Ray& r : rays) {
        RaycastHit shortHit, longHit;
        const bool s = engine.physics().raycast(r.origin, r.direction, 200, Physics::kAllLayers, &shortHit);
        const bool l = engine.physics().raycast(r.origin, r.direction, Physics::kInfinity, Physics::kAllLayers, &longHit);
        ASSERT_EQ(s, l && longHit.distance <= 200);
        if (!s) continue;
        EXPECT_EQ(nameOf(shortHit), nameOf(longHit));
        EXPECT_NEAR(shortHit.distance, longHit.distance, 1e-4f);
    }
}

// A zero vector has no direction to normalise, so the cast reports a miss even with a wall within
// its reach.
TEST_F(RaycastFixture, a_zero_direction_hits_nothing) {
    wall("w", 10);
    EXPECT_FALSE(engine.physics().raycast(Vec3(0), Vec3(0), 100));
}

}  // namespace
