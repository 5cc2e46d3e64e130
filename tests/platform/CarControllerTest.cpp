// The car controller: drives its rigid body from the stick while enabled
// and while its on-screen controls are up; walls stop the car.
#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "platform/CarController.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

using namespace bc;

namespace {

class Canvas : public Behaviour {  // stands in for the UI canvas component
public:
    const char* typeName() const override { return "Canvas"; }
    unsigned hooks() const override { return 0; }
};

// Members are built in the order they are declared, so the engine must stay first, then the car,
// then its body and controller.
struct CarFixture : ::testing::Test {
    Engine engine;
    GameObject& car = engine.createObject("car");
    Rigidbody& body = car.addComponent<Rigidbody>();
    CarController& controller = car.addComponent<CarController>();
    CarFixture() {
        auto& shell = engine.createObject("shell", &car).addComponent<BoxCollider>();
        // With its centre at 0.7 the box stands on y = 0. It reaches 1 m to each side and 2 m
        // ahead and behind, and the wall tests below count on these numbers.
        shell.setSize(Vec3(2, 1.4f, 4));
        shell.setCenter(Vec3(0, 0.7f, 0));
        body.drag = 0.1f;
    }
    Vec3 at() const { return car.transform().position(); }
    void stick(Vec2 v) { engine.input().setStick(v); }
};

TEST_F(CarFixture, throttle_drives_the_car_forwards_up_to_its_top_speed) {
    stick(Vec2(0, 1));
    engine.runFrames(60);
    EXPECT_GT(controller.speed(), 4.0f);
    EXPECT_GT(at().z, 2.0f);
    EXPECT_NEAR(at().x, 0, 1e-4f);
    // Twenty times the first run, long enough to level off: the speed must then lie between 90% of
    // maxSpeed and maxSpeed itself.
    engine.runFrames(60 * 20);
    EXPECT_LE(controller.speed(), controller.maxSpeed + 1e-3f);
    EXPECT_GT(controller.speed(), controller.maxSpeed * 0.9f);
}

TEST_F(CarFixture, the_car_moves_only_while_its_controller_is_enabled) {
    controller.setEnabled(false);
    // The stick is held for the whole test, so only the controller's enabled state differs between
    // the two halves.
    stick(Vec2(0, 1));
    engine.runFrames(60);
    EXPECT_EQ(at(), Vec3(0));
    controller.setEnabled(true);
    engine.runFrames(60);
    EXPECT_GT(at().z, 2.0f);
}

TEST_F(CarFixture, steering_turns_a_rolling_car_but_not_a_standing_one) {
    // Full lock without throttle: the heading must not change while the car stands.
    stick(Vec2(1, 0));
    engine.runFrames(60);
    EXPECT_NEAR(car.transform().forward().z, 1, 1e-5f);
    stick(Vec2(1, 1));
    engine.runFrames(120);
    Vec3 f = car.transform().forward();
    EXPECT_GT(f.x, 0.3f) << "turned right";
    // The wheels grip: the car rolls the way it points.
    EXPECT_NEAR(glm::dot(glm::normalize(body.velocity), f), 1, 1e-4f);
}

TEST_F(CarFixture, backwards_brakes_then_reverses) {
    stick(Vec2(0, 1));
    engine.runFrames(120);
    stick(Vec2(0, -1));
    engine.runFrames(30);
    // Speed is signed and negative in reverse. This reading may fall on either side of zero; it
    // only has to be above the one taken 300 frames later.
    float braking = controller.speed();
    engine.runFrames(300);
    EXPECT_LT(controller.speed(), 0.0f);
    EXPECT_GE(controller.speed(), -controller.maxReverseSpeed - 1e-3f);
    EXPECT_GT(braking, controller.speed());
}

TEST_F(CarFixture, without_its_controls_on_screen_the_car_takes_no_input) {
    GameObject& controls = engine.createObject("carControls");
    auto& canvas = controls.addComponent<Canvas>();
    controller.controlsCanvas = &controls;
    stick(Vec2(0, 1));

    // The controls can be off in two ways: the whole object inactive, or the object active with
    // its canvas disabled. Each alone must stop the input, so they are tried one after the other.
    controls.setActive(false);
    engine.runFrames(30);
    EXPECT_EQ(at(), Vec3(0));
    controls.setActive(true);
    canvas.setEnabled(false);
    engine.runFrames(30);
    EXPECT_EQ(at(), Vec3(0));
    canvas.setEnabled(true);
    engine.runFrames(30);
    EXPECT_GT(at().z, 0.5f);
}

TEST_F(CarFixture, a_high_drag_brings_a_released_car_to_a_stop) {
    stick(Vec2(0, 1));
    engine.runFrames(180);
    stick(Vec2(0));
    // Raised only after the car is rolling, so the change has to act on a body already in motion.
    body.drag = 10;
    engine.runFrames(60);
    EXPECT_LT(std::abs(controller.speed()), 0.05f);
}

TEST_F(CarFixture, a_wall_stops_the_car) {
    GameObject& wall = engine.createObject("wall");
    wall.transform().setPosition(Vec3(0, 1, 30));
    wall.addComponent<BoxCollider>().setSize(Vec3(20, 3, 0.3f));
    stick(Vec2(0, 1));
    engine.runFrames(60 * 10);
    // The wall's near face is at 30 - 0.15 and the car's nose is 2 m ahead of its centre, so the
    // centre may reach 27.85, with 0.01 to spare.
    EXPECT_LE(at().z, 30 - 0.15f - 2 + 0.01f);
    // The car must have come right up to the wall, not stopped short of it.
    EXPECT_GT(at().z, 27.5f);
}

TEST_F(CarFixture, the_car_cannot_turn_into_a_wall_beside_it_nor_slip_through_it) {
    // A long wall along the car's right side, 0.3 m off it.
    GameObject& wall = engine.createObject("wall");
    // The car's side is at x = 1, so a 0.3 m gap puts the near face at 1.3; half the thickness,
    // 0.1, puts the centre at 1.4. The wall runs from z = -10 to 50.
    wall.transform().setPosition(Vec3(1.3f + 0.1f, 1, 20));
    wall.addComponent<BoxCollider>().setSize(Vec3(0.2f, 3, 60));
    stick(Vec2(1, 1));  // full right lock, full throttle
    for (int f = 0; f < 60 * 4; ++f) {
        engine.step();
        // Tested after every step, since a car that swung in and out again would look right at the
        // end. The assertion ends the test at the first overlap.
        ASSERT_FALSE(engine.physics().overlapsSolid(car)) << "swung into the wall at frame " << f;
    }
    EXPECT_LT(at().x, 1.3f) << "still on its own side";
    stick(Vec2(-1, 1));  // away from it the car turns as ever
    const float heading = car.transform().forward().x;
    engine.runFrames(60);
    // The nose swinging left lowers the x of the forward direction.
    EXPECT_LT(car.transform().forward().x, heading - 0.2f);
}

TEST_F(CarFixture, the_same_drive_ends_in_the_same_place) {
    // Builds its own car in the engine it is given, so the two runs share nothing with each other
    // or with the fixture's car.
    auto drive = [](Engine& e) {
        GameObject& c = e.createObject("car");
        c.addComponent<Rigidbody>();
        c.addComponent<CarController>();
        for (int i = 0; i < 400; ++i) {
            // The stick depends only on the step number, never on a clock. One weave takes about
            // 126 steps, so 400 steps steer both ways about three times.
            e.input().setStick(Vec2(std::sin(i * 0.05f), 1));
            e.step();
        }
        return c.transform().position();
    };
    Engine a, b;
    // Compared without tolerance: the same inputs must give exactly the same floats.
    EXPECT_EQ(drive(a), drive(b));
}

TEST_F(CarFixture, the_steering_mode_and_the_active_vehicle_are_shared_by_the_cars) {
    GameObject& other = engine.createObject("other");
    other.addComponent<Rigidbody>();
    auto& second = other.addComponent<CarController>();
    EXPECT_EQ(CarController::activeVehicle(engine), &second) << "enabled last";
    // Switching off and on again makes this car the latest enabled, which puts it ahead of the
    // second.
    controller.setEnabled(false);
    controller.setEnabled(true);
    EXPECT_EQ(CarController::activeVehicle(engine), &controller);
    controller.setEnabled(false);
    // When the active car is disabled, the role falls back to the one still enabled, and to null
    // when none is left.
    EXPECT_EQ(CarController::activeVehicle(engine), &second);
    second.setEnabled(false);
    EXPECT_EQ(CarController::activeVehicle(engine), nullptr);

    CarController::setMobileControllerType(engine, MobileControllerType::SteeringWheel);
    EXPECT_EQ(controller.controllerType, MobileControllerType::SteeringWheel);
    EXPECT_EQ(second.controllerType, MobileControllerType::SteeringWheel);
    GameObject& third = engine.createObject("third");
    // A car added after the mode was set must take it on too, so the mode is kept for the engine
    // and not just copied to the cars present.
    EXPECT_EQ(third.addComponent<CarController>().controllerType, MobileControllerType::SteeringWheel);
    EXPECT_EQ(CarController::mobileControllerType(engine), MobileControllerType::SteeringWheel);
}

}  // namespace
