// The bot's thumb on the stick: a character walked by its joystick driver
// and a car driven by its controller reach the point they are sent to and
// stop there.
#include <gtest/gtest.h>

#include "bot/AutoplayDriver.h"
#include "bot/AutoplayPlanner.h"
#include "bot/AutoplayWalker.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/CarController.h"
#include "platform/CharacterMotor.h"
#include "platform/CharacterUserInput.h"
#include "platform/Engine.h"
#include "platform/JoystickDriver.h"
#include "platform/physics/Rigidbody.h"

using namespace bc;

namespace {

// Leaves height out, so that a body resting slightly above or below the goal does not count as
// farther away.
float flatDistance(Vec3 a, Vec3 b) { return glm::length(Vec2(a.x - b.x, a.z - b.z)); }

struct AutoplayWalkTest : ::testing::Test {
    Engine engine;
    GameObject& camera = engine.createObject("camera");
    GameObject& avatar = engine.createObject("avatar");
    AutoplayWalker walker;

    AutoplayWalkTest() {
        camera.transform().setEulerAngles({20, 135, 0});  // behind and above, turned away from the world's axes
        avatar.addComponent<CharacterMotor>();
        // The driver and the steer() call in walk() must use the same camera, since the stick is
        // turned by its yaw. At 135 degrees, mixing up camera and world axes would send the avatar
        // the wrong way.
        avatar.addComponent<JoystickDriver>().cameraTransform = &camera.transform();
        auto& body = avatar.addComponent<CapsuleCollider>();
        body.setRadius(0.3f);
        body.setHeight(1.8f);
        body.setCenter({0, 0.9f, 0});
    }
    Vec3 at() const { return avatar.transform().position(); }
    // Frames with the walker's stick until it has arrived (or the frames run out).
    int walk(int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            // The stick is set before the check for arrival, so on return the input holds the
            // stick of the arrival frame. The result is the number of frames stepped, 0 if already
            // there and -1 if time ran out, which is why callers test for at least 0.
            engine.input().setStick(walker.steer(at(), &camera.transform()));
            if (walker.arrived()) return i;
            engine.step();
        }
        return -1;
    }
};

TEST(AutoplayStick, points_the_camera_relative_stick_along_the_wanted_way) {
    Engine engine;
    GameObject& camera = engine.createObject("camera");
    for (float yaw : {0.0f, 90.0f, 200.0f, -45.0f})
        for (Vec3 way : {Vec3(1, 0, 0), Vec3(0, 0, -1), glm::normalize(Vec3(1, 0, 2)) * 0.5f}) {
            camera.transform().setEulerAngles({30, yaw, 0});
            // A round trip: the stick made for a direction is turned back into a movement under
            // the same camera. The camera's pitch of 30 degrees must not shorten it, and the way
            // of length 0.5 shows that a partly pushed stick keeps its strength.
            const Vec3 moved = CharacterUserInput::moveFromStick(stickFor(way, &camera.transform()), &camera.transform());
            EXPECT_LT(glm::distance(moved, way), 1e-4f) << "camera yaw " << yaw;
        }
}

TEST_F(AutoplayWalkTest, walks_to_the_point_and_stops_on_it) {
    // 5 away by the 3-4-5 triangle, and 600 frames are 10 s at 60 a second.
    const Vec3 goal{3, 0, -4};
    walker.setRoute({goal});
    ASSERT_GE(walk(600), 0) << "arrived within 10 s";
    EXPECT_LT(flatDistance(at(), goal), AutoplayWalker::kEndReach + 0.02f);
    EXPECT_EQ(engine.input().stick(), Vec2(0, 0));
    const Vec3 stopped = at();
    // No steer() call here: the avatar runs on with the last stick set, so a stick other than zero
    // would carry it off.
    engine.runFrames(60);
    EXPECT_LT(flatDistance(at(), stopped), 1e-4f) << "stands still once there";
}

TEST_F(AutoplayWalkTest, walks_a_planned_path_round_a_wall_to_the_goal) {
    GameObject& wall = engine.createObject("wall");
    wall.transform().setPosition({0, 0, 5});
    auto& box = wall.addComponent<BoxCollider>();
    box.setSize({8, 2.5f, 0.4f});
    box.setCenter({0, 1.25f, 0});
    // Brings the wall into the world before planning; the planner's casts would otherwise go
    // through it.
    engine.step();
    AutoplayPlanner planner(engine);
    const Vec3 goal{0, 0, 10};
    const PathPlan plan = planner.plan(avatar, at(), goal, {0.5f, 1.8f});
    ASSERT_TRUE(plan.found) << plan.problem;
    walker.setRoute(plan.points);
    ASSERT_GE(walk(1200), 0) << "arrived within 20 s";
    EXPECT_LT(flatDistance(at(), goal), AutoplayWalker::kEndReach + 0.02f);
}

struct AutoplayCarTest : ::testing::Test {
    Engine engine;
    GameObject& car = engine.createObject("car");
    CarController& controller = car.addComponent<CarController>();
    AutoplayDriver driver;

    AutoplayCarTest() {
        auto& body = car.addComponent<BoxCollider>();
        body.setSize({1.8f, 1.4f, 4.2f});
        body.setCenter({0, 0.7f, 0});
        car.addComponent<Rigidbody>().drag = 0.05f;
    }
    int drive(int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            engine.input().setStick(driver.steer(car.transform(), controller.speed()));
            // The driver can report arrival while the car is still rolling, so the run ends when
            // the speed has died down as well. The absolute value covers rolling backwards.
            if (driver.arrived() && std::abs(controller.speed()) < 0.3f) return i;
            engine.step();
        }
        return -1;
    }
};

TEST_F(AutoplayCarTest, drives_round_a_corner_and_stops_at_the_end) {
    const Vec3 end{30, 0, 50};
    // After 40 straight ahead the second leg goes 30 sideways and 10 on, a turn of about 72
    // degrees.
    driver.setRoute({{0, 0, 40}, end});
    ASSERT_GE(drive(60 * 40), 0) << "stopped at the end within 40 s";
    EXPECT_LT(flatDistance(car.transform().position(), end), AutoplayDriver::kEndReach + 1.0f);
}

TEST_F(AutoplayCarTest, backs_up_to_turn_for_a_point_close_behind) {
    // About 6.3 away and some 162 degrees off the nose, close enough that a plain forward turn is
    // a poor way to reach it.
    const Vec3 end{2, 0, -6};
    driver.setRoute({end});
    ASSERT_GE(drive(60 * 40), 0) << "stopped at the point within 40 s";
    EXPECT_LT(flatDistance(car.transform().position(), end), AutoplayDriver::kEndReach + 1.0f);
}

// Stuck with its nose on a wall, the bot plans the way again every second;
// the car still backs away far enough to get round it.
TEST_F(AutoplayCarTest, backs_away_from_a_wall_while_the_stuck_way_is_planned_again) {
    GameObject& wall = engine.createObject("wall");
    // The near face of the wall is at z = 2.8 and the car's nose at 2.1, half its length of 4.2,
    // so there is 0.7 to drive before it is stuck.
    wall.transform().setPosition({0, 1, 3.0f});
    wall.addComponent<BoxCollider>().setSize({8, 2, 0.4f});
    const Vec3 goal{0, 0, 30};
    driver.setRoute({goal});
    float back = 0;
    for (int i = 0; i < 60 * 8; ++i) {
        // Over 480 frames this happens at 60, 120 and so on to 420, seven times. Each new route
        // must not cut short the backing away already begun, or the car would keep returning to
        // the wall.
        if (i > 0 && i % 60 == 0) driver.setRoute({goal}, true);
        engine.input().setStick(driver.steer(car.transform(), controller.speed()));
        engine.step();
        // Keeps the farthest point back, since the car may have driven forward again by the end.
        // It starts at z = 0, so below -1.5 means it really reversed and did not just bounce off.
        back = std::min(back, car.transform().position().z);
    }
    EXPECT_LT(back, -1.5f) << "backed away from the wall";
}

}  // namespace
