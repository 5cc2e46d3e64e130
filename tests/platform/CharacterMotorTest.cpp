// The character motor and the drivers that feed it from the stick.
#include <gtest/gtest.h>

#include "platform/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/CharacterMotor.h"
#include "platform/CharacterUserInput.h"
#include "platform/Engine.h"
#include "platform/JoystickDriver.h"

using namespace bc;

namespace {

// Drives a character motor by hand and through its two stick drivers, then reads the result from
// the avatar's transform, the motor's velocity and the animator's floats. A test gives an input
// with move() or the stick, runs frames, and compares the distance covered with the motor's own
// speed fields, so retuning those speeds does not break the pace tests. Sixty frames count as one
// second, which is why a run of 60 should cover one moveSpeed. The driver tests reuse the same
// avatar and add a camera object and a stick.
struct MotorFixture : ::testing::Test {
    // Must stay the first member: avatar and motor are references initialised from it, in
    // declaration order.
    Engine engine;
    GameObject& avatar = engine.createObject("avatar");
    CharacterMotor& motor = avatar.addComponent<CharacterMotor>();
    MotorFixture() {
        auto& capsule = avatar.addComponent<CapsuleCollider>();
        capsule.setRadius(0.3f);
        capsule.setHeight(1.8f);
        // Half of the 1.8 height, so the capsule's foot sits at the avatar's origin, y 0.
        capsule.setCenter(Vec3(0, 0.9f, 0));
    }
    GameObject& wall(Vec3 at, Vec3 size, float yaw = 0) {
        GameObject& w = engine.createObject("wall");
        w.transform().setPosition(at);
        w.transform().setEulerAngles(Vec3(0, yaw, 0));
        w.addComponent<BoxCollider>().setSize(size);
        return w;
    }
    Vec3 at() const { return avatar.transform().position(); }
};

TEST_F(MotorFixture, walks_along_its_input_and_turns_to_face_it) {
    motor.move(Vec3(1, 0, 0), false, false);
    engine.runFrames(60);
    EXPECT_NEAR(at().x, motor.moveSpeed, 0.05f);
    EXPECT_EQ(at().y, 0);
    EXPECT_NEAR(avatar.transform().forward().x, 1, 1e-3f);

    // The input's length scales the pace: 0.5 along z covers half of moveSpeed in a second. Were
    // the 5 counted, the direction and the length would both be off.
    motor.move(Vec3(0, 5, 0.5f), false, false);  // half input; height ignored
    Vec3 before = at();
    engine.runFrames(60);
    EXPECT_NEAR(at().z - before.z, motor.moveSpeed * 0.5f, 0.05f);
    EXPECT_EQ(at().y, 0);
}

TEST_F(MotorFixture, running_and_crouching_change_the_pace) {
    motor.move(Vec3(0, 0, 1), false, false, true);
    engine.runFrames(60);
    EXPECT_NEAR(at().z, motor.moveSpeed * motor.runMultiplier, 0.05f);
    motor.move(Vec3(0, 0, 1), true, false);
    Vec3 before = at();
    engine.runFrames(60);
    EXPECT_NEAR(at().z - before.z, motor.moveSpeed * motor.crouchMultiplier, 0.05f);
}

TEST_F(MotorFixture, a_wall_stops_it_however_long_it_pushes) {
    wall(Vec3(0, 1, 3), Vec3(10, 2, 0.2f));
    motor.move(Vec3(0, 0, 1), false, false, true);
    engine.runFrames(300);
    // The wall is 0.2 thick around z 3, so its near face is at 2.9. Less the capsule's radius of
    // 0.3, the avatar may reach 2.6, plus 2 mm of slack.
    EXPECT_LE(at().z, 3 - 0.1f - 0.3f + 0.002f);
    // Guards against passing by not walking at all: the avatar must have come right up to the
    // wall.
    EXPECT_GT(at().z, 2.5f);
    // The input still pushes at the wall here, so velocity() has to report the blocked motion and
    // not the wish.
    EXPECT_NEAR(motor.velocity().z, 0, 1e-3f);
}

TEST_F(MotorFixture, it_slides_along_a_wall_it_meets_at_an_angle) {
    wall(Vec3(2, 1, 0), Vec3(0.2f, 2, 40));
    motor.move(glm::normalize(Vec3(1, 0, 1)), false, false);
    engine.runFrames(180);
    EXPECT_LE(at().x, 2 - 0.1f - 0.3f + 0.002f);
    EXPECT_GT(at().z, 3.0f) << "keeps going along the wall";
}

TEST_F(MotorFixture, a_turned_wall_blocks_too) {
    wall(Vec3(0, 1, 3), Vec3(10, 2, 0.2f), 30);
    motor.move(Vec3(0, 0, 1), false, false);
    engine.runFrames(300);
    // The wall's plane: points p with dot(p - (0,1,3), n) = 0, n its turned z axis.
    Vec3 n = glm::angleAxis(glm::radians(30.0f), Vec3(0, 1, 0)) * Vec3(0, 0, 1);
    // Signed distance from the wall's middle plane, negative on the avatar's side. At the start it
    // is -3 * cos 30° = -2.6, and it may rise to -0.4, half the thickness plus the radius. The
    // heights cancel, as n is horizontal.
    EXPECT_LE(glm::dot(at() + Vec3(0, 1, 0) - Vec3(0, 1, 3), n), -0.1f - 0.3f + 0.002f);
}

TEST_F(MotorFixture, a_character_placed_inside_a_wall_can_walk_out) {
    // Covers -1 to 1 on each ground axis, so the avatar at the origin starts in its middle.
    wall(Vec3(0, 1, 0), Vec3(2, 2, 2));
    motor.move(Vec3(0, 0, 1), false, false);
    engine.runFrames(120);
    EXPECT_GT(at().z, 2.0f);
}

TEST_F(MotorFixture, a_disabled_motor_does_not_move) {
    motor.move(Vec3(0, 0, 1), false, false);
    // Disabled after the move, so the input already given must not be carried out either.
    motor.setEnabled(false);
    engine.runFrames(30);
    EXPECT_EQ(at(), Vec3(0));
}

TEST_F(MotorFixture, each_move_writes_the_locomotion_blend_to_the_animator) {
    auto& anim = avatar.addComponent<Animator>();
    motor.move(Vec3(0, 0, 1), false, false);
    // No frame has run: move() writes the floats itself. A full walk reads 0.5 and a full run
    // reads 1.
    EXPECT_NEAR(anim.getFloat("Forward"), 0.5f, 1e-5f);
    EXPECT_NEAR(anim.getFloat("Turn"), 0, 1e-5f);
    motor.move(Vec3(0, 0, 1), false, false, true);
    EXPECT_NEAR(anim.getFloat("Forward"), 1, 1e-5f);
    motor.move(Vec3(1, 0, 0), false, false);  // to its right, still facing +z
    // Turn is the angle in radians from the facing to the input, a quarter turn here.
    EXPECT_NEAR(anim.getFloat("Turn"), glm::half_pi<float>(), 1e-4f);
    motor.move(Vec3(0), false, false);
    EXPECT_EQ(anim.getFloat("Forward"), 0);
    EXPECT_EQ(anim.getFloat("Turn"), 0);
}

struct DriverFixture : MotorFixture {
    GameObject& camera = engine.createObject("camera");
    void stick(Vec2 v) { engine.input().setStick(v); }
};

TEST_F(DriverFixture, the_user_input_walks_relative_to_the_camera_heading) {
    auto& input = avatar.addComponent<CharacterUserInput>();
    // The pitch must not leak into the pace: an unflattened heading would shorten the step to cos
    // 30°, about 0.87 of moveSpeed.
    camera.transform().setEulerAngles(Vec3(30, 90, 0));  // looking down and towards +x
    input.cameraTransform = &camera.transform();
    stick(Vec2(0, 1));
    engine.runFrames(60);
    EXPECT_NEAR(at().x, motor.moveSpeed, 0.05f);
    EXPECT_NEAR(at().z, 0, 1e-3f);
    stick(Vec2(1, 0));  // right of the camera's heading is -z
    engine.runFrames(60);
    // The first walk went along x only, so z still starts from 0 and measures the second walk
    // alone.
    EXPECT_NEAR(at().z, -motor.moveSpeed, 0.05f);
}

TEST_F(DriverFixture, the_shared_run_flag_makes_every_user_driven_character_run) {
    avatar.addComponent<CharacterUserInput>();
    GameObject& other = engine.createObject("other");
    auto& otherMotor = other.addComponent<CharacterMotor>();
    other.addComponent<JoystickDriver>();
    // Set once on the engine, the flag reaches both kinds of driver, on two different characters.
    CharacterUserInput::setRun(engine, true);
    EXPECT_TRUE(CharacterUserInput::run(engine));
    stick(Vec2(0, 1));
    engine.runFrames(60);
    EXPECT_NEAR(at().z, motor.moveSpeed * motor.runMultiplier, 0.05f);
    EXPECT_NEAR(other.transform().position().z, otherMotor.moveSpeed * otherMotor.runMultiplier, 0.05f);
    EXPECT_FALSE(CharacterUserInput::run(Engine())) << "each engine starts walking";
}

TEST_F(DriverFixture, the_joystick_driver_moves_the_character_only_while_enabled) {
    auto& driver = avatar.addComponent<JoystickDriver>();
    auto& anim = avatar.addComponent<Animator>();
    stick(Vec2(0, 1));
    engine.runFrames(30);
    EXPECT_GT(at().z, 0.5f);
    EXPECT_EQ(driver.animator, nullptr) << "the animator came after the driver woke";

    driver.setEnabled(false);
    Vec3 stopped = at();
    engine.runFrames(30);
    EXPECT_EQ(at(), stopped) << "disabling stops the motor, it does not coast on";
    // The motor writes this float even though driver.animator is null, so the stop must go through
    // the motor.
    EXPECT_EQ(anim.getFloat("Forward"), 0);

    driver.setEnabled(true);
    engine.runFrames(30);
    EXPECT_GT(at().z, stopped.z + 0.5f);

    engine.destroy(&driver);
    // Destruction takes effect at the end of the frame, so the resting place is read only after
    // this step.
    engine.step();
    stopped = at();
    engine.runFrames(30);
    EXPECT_EQ(at(), stopped) << "destroying it stops the motor too";
}

TEST_F(DriverFixture, the_joystick_driver_takes_the_avatar_animator) {
    GameObject& other = engine.createObject("other");
    auto& anim = other.addComponent<Animator>();
    // The animator is already there when the driver is added, the reverse of the order that leaves
    // driver.animator null.
    auto& driver = other.addComponent<JoystickDriver>();
    EXPECT_EQ(driver.animator, &anim);
}

}  // namespace
