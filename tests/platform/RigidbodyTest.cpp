// Rigid bodies: force modes, drag, gravity, kinematic bodies and walls.
#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "platform/Engine.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

using namespace bc;

namespace {

// With steps of 1/50 s this is 0.02 s, the factor behind the expected values below.
constexpr float kDt = Time::fixedDeltaTime;

struct BodyFixture : ::testing::Test {
    Engine engine;
    // The body gets no collider; a test that needs one to meet a wall adds it itself.
    Rigidbody& body(Vec3 at = Vec3(0)) {
        GameObject& o = engine.createObject("body");
        o.transform().setPosition(at);
        return o.addComponent<Rigidbody>();
    }
    // Runs frames until exactly `steps` more fixed steps have run (frames are
    // 1/60 s, steps 1/50 s).
    void runSteps(int steps) {
        // The small allowance in the loop keeps rounding in the summed frame times from costing an
        // extra frame. From time 0, one step has its target at 0.02 s, which the second frame
        // passes at about 0.033 s.
        double target = engine.time().time + steps * kDt;
        while (engine.time().time + 1e-9 < target) engine.step();
        engine.step(0);  // let a step that is due on the boundary run
    }
};

struct ForceCase {
    const char* name;
    ForceMode mode;
    float expectedSpeed;  // after one step, mass 2, vector 10
};

class ForceModeTest : public BodyFixture, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModeTest, a_force_acts_for_one_step_by_its_mode) {
    Rigidbody& rb = body();
    rb.mass = 2;
    rb.addForce(Vec3(0, 10, 0), GetParam().mode);
    // The torque is held to the same expected speed as the force, so for this body of mass 2 both
    // are divided alike.
    rb.addTorque(Vec3(0, 10, 0), GetParam().mode);
    EXPECT_EQ(rb.velocity.y, 0) << "applied at the next step";
    runSteps(1);
    EXPECT_NEAR(rb.velocity.y, GetParam().expectedSpeed, 1e-5f);
    // Angular drag already acts in the step that applies the torque, hence the factor.
    EXPECT_NEAR(rb.angularVelocity.y, GetParam().expectedSpeed * (1 - rb.angularDrag * kDt), 1e-5f);
    float height = rb.transform().position().y;
    // The body moves with the speed it has just gained; moving with the old speed would leave the
    // height at 0.
    EXPECT_NEAR(height, GetParam().expectedSpeed * kDt, 1e-5f);
    runSteps(3);
    EXPECT_NEAR(rb.velocity.y, GetParam().expectedSpeed, 1e-5f) << "nothing more after the step";
}

// For a vector of 10 and mass 2 the speeds are 0.1, 0.2, 5 and 10: the first two modes scale with
// the step, and only Force and Impulse divide by mass.
INSTANTIATE_TEST_SUITE_P(Modes, ForceModeTest,
                         ::testing::Values(ForceCase{"Force", ForceMode::Force, 10.0f / 2 * kDt},
                                           ForceCase{"Acceleration", ForceMode::Acceleration, 10.0f * kDt},
                                           ForceCase{"Impulse", ForceMode::Impulse, 10.0f / 2},
                                           ForceCase{"VelocityChange", ForceMode::VelocityChange, 10.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BodyFixture, drag_slows_a_coasting_body_to_a_stop) {
    Rigidbody& rb = body();
    rb.velocity = Vec3(10, 0, 0);
    rb.drag = 10;
    runSteps(1);
    // Each step keeps 1 - 10 * 0.02 = 0.8 of the speed, so 10 becomes 8 after one step and next to
    // nothing after sixty more.
    EXPECT_NEAR(rb.velocity.x, 10 * (1 - 10 * kDt), 1e-4f);
    runSteps(60);
    EXPECT_LT(rb.velocity.x, 0.01f);
    float stoppedAt = rb.transform().position().x;
    EXPECT_LT(stoppedAt, 5.0f);
    rb.drag = 0.05f;
    rb.velocity = Vec3(10, 0, 0);
    runSteps(50);
    // Drag of 0.05 takes a thousandth of the speed a step, so over 50 steps it falls from 10 to
    // about 9.5, a mean near 9.75 for one second.
    EXPECT_NEAR(rb.transform().position().x - stoppedAt, 10 * 0.975f, 0.05f) << "light drag barely slows it";
}

TEST_F(BodyFixture, gravity_drops_a_body_onto_the_ground_plane) {
    Rigidbody& rb = body(Vec3(0, 3, 0));
    rb.useGravity = true;
    runSteps(10);
    EXPECT_LT(rb.velocity.y, -1.5f);
    runSteps(100);
    // Neither the body nor the ground has a collider here. The height is compared exactly because
    // the body is set onto the plane at 0, and its fall speed is cleared.
    EXPECT_EQ(rb.transform().position().y, 0);
    EXPECT_EQ(rb.velocity.y, 0);
}

TEST_F(BodyFixture, without_gravity_a_body_stays_where_it_is) {
    Rigidbody& rb = body(Vec3(0, 3, 0));
    runSteps(20);
    EXPECT_EQ(rb.transform().position(), Vec3(0, 3, 0));
}

TEST_F(BodyFixture, a_kinematic_body_ignores_forces_and_its_velocity) {
    Rigidbody& rb = body();
    rb.isKinematic = true;
    rb.velocity = Vec3(5, 0, 0);
    rb.addForce(Vec3(100, 0, 0), ForceMode::VelocityChange);
    runSteps(5);
    EXPECT_EQ(rb.transform().position(), Vec3(0));
    rb.isKinematic = false;
    runSteps(1);
    // The velocity set while kinematic is kept and now takes effect; had the force been kept too,
    // this would be 105.
    EXPECT_NEAR(rb.velocity.x, 5, 1e-5f) << "the ignored force is not kept for later";
}

TEST_F(BodyFixture, a_disabled_body_does_not_move) {
    Rigidbody& rb = body();
    rb.velocity = Vec3(5, 0, 0);
    rb.setEnabled(false);
    runSteps(5);
    EXPECT_EQ(rb.transform().position(), Vec3(0));
}

TEST_F(BodyFixture, angular_velocity_turns_the_body) {
    Rigidbody& rb = body();
    // Any drag would leave the turn short of the quarter circle that 90 degrees a second makes in
    // 50 steps, from +Z to +X.
    rb.angularDrag = 0;
    rb.angularVelocity = Vec3(0, glm::radians(90.0f), 0);
    runSteps(50);
    Vec3 f = rb.transform().forward();
    EXPECT_NEAR(f.x, 1, 1e-3f);
    EXPECT_NEAR(f.z, 0, 1e-3f);
}

TEST_F(BodyFixture, a_fast_body_stops_at_a_thin_wall_and_slides_along_it) {
    GameObject& wall = engine.createObject("wall");
    wall.transform().setPosition(Vec3(5, 0, 0));
    wall.addComponent<BoxCollider>().setSize(Vec3(0.1f, 4, 40));
    Rigidbody& rb = body();
    rb.gameObject().addComponent<SphereCollider>().setRadius(0.5f);
    rb.velocity = Vec3(40, 0, 5);  // 0.8 m a step, far more than the wall is thick
    runSteps(30);
    Vec3 p = rb.transform().position();
    // The near face is at 4.95 and the radius is 0.5, so the centre may reach 4.45, give or take 2
    // mm. The lower bound shows that it did get to the wall.
    EXPECT_LE(p.x, 5 - 0.05f - 0.5f + 0.002f);
    EXPECT_GT(p.x, 4.4f);
    EXPECT_EQ(rb.velocity.x, 0);
    // Only the speed into the wall is lost: 30 steps at 5 m/s still carry the body 3 m along it,
    // within two steps' travel.
    EXPECT_NEAR(p.z, 30 * kDt * 5, 0.2f);
}

}  // namespace
