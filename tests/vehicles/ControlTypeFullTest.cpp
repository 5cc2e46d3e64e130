// The car control settings: the steering modes and their panel, the gear
// modes and their on-screen control, at start and from the buttons.
#include <gtest/gtest.h>

#include "platform/CarController.h"
#include "platform/Engine.h"
#include "platform/physics/Rigidbody.h"
#include "vehicles/ControlTypeFull.h"

namespace {

using bc::MobileControllerType;

// Checks how ControlTypeFull applies the chosen steering and gear modes, both when the scene
// starts and when its buttons are used. The fixture wires the settings to a panel and a gear
// control but runs no frame, so a test can still set modes or add cars before the first step
// starts the component. Steering is read back from the engine, while the semi-automatic flag is
// read from the individual car. Tests of the buttons either step once first, so that the start-up
// work is done, or rely on that same first step.
class ControlTypeFullTest : public ::testing::Test {
protected:
    ControlTypeFullTest() {
        settings = &engine.createObject("car settings").addComponent<ControlTypeFull>();
        panel = &engine.createObject("control type panel");
        // Hidden at first, unlike the panel, so that showing it is a visible change. The test of
        // automatic gears has to switch it on before it can see it hidden.
        gear = &engine.createObject("gear control");
        gear->setActive(false);
        settings->controltypepanel = panel;
        settings->Gear = gear;
    }

    // A car counts as driven while its controller is enabled. Tests park one by switching the
    // controller off.
    bc::CarController& drivenCar(const char* name) {
        bc::GameObject& car = engine.createObject(name);
        car.addComponent<bc::Rigidbody>();
        return car.addComponent<bc::CarController>();
    }
    void runSeconds(double seconds) {
        // Adding 0.5 rounds to the nearest frame, so a product just under a whole number does not
        // lose one.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) engine.step();
    }
    MobileControllerType steering() const { return bc::CarController::mobileControllerType(engine); }

    bc::Engine engine;
    ControlTypeFull* settings = nullptr;
    bc::GameObject* panel = nullptr;
    bc::GameObject* gear = nullptr;
};

struct StartCase {
    ControlMode mode;
    MobileControllerType expected;
};

class StartSteering : public ControlTypeFullTest, public ::testing::WithParamInterface<StartCase> {};

// The steering is first set to a mode other than the expected one: Touch for the Tilt and wheel
// cases, Tilt for the Touch case. A start that applied nothing would therefore fail.
TEST_P(StartSteering, StartHidesThePanelAndAppliesTheSceneMode) {
    bc::CarController::setMobileControllerType(engine, MobileControllerType::Touch);
    if (GetParam().expected == MobileControllerType::Touch)
        bc::CarController::setMobileControllerType(engine, MobileControllerType::Tilt);
    settings->controlMode = GetParam().mode;
    engine.step();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(steering(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Modes, StartSteering,
                         ::testing::Values(StartCase{ControlMode::Touch, MobileControllerType::Touch},
                                           StartCase{ControlMode::Tilt, MobileControllerType::Tilt},
                                           StartCase{ControlMode::Steering, MobileControllerType::SteeringWheel}));

TEST_F(ControlTypeFullTest, AutomaticGearsAtStartHideTheGearControl) {
    gear->setActive(true);
    bc::CarController& car = drivenCar("car");
    // Set before the start, so that a start-up which cleared the flag would be noticed.
    car.semiAutomaticGear = true;
    engine.step();
    // Half a second is well past the tenth of a second after which the semi-automatic start sets
    // its flag, so a late change would show as well.
    runSeconds(0.5);
    EXPECT_FALSE(gear->activeSelf());
    EXPECT_TRUE(car.semiAutomaticGear) << "the automatic start-up leaves the car's flag alone";
}

TEST_F(ControlTypeFullTest, SemiAutomaticGearsAtStartShowTheControlAndSetTheFlagAfterATenthOfASecond) {
    settings->gearMode = GearMode::SemiAuto;
    bc::CarController& car = drivenCar("car");
    engine.step();
    EXPECT_TRUE(gear->activeSelf());
    EXPECT_FALSE(car.semiAutomaticGear);
    // Three frames after the first make four, about 0.07 s, still short of the delay. The six that
    // follow bring it to ten, about 0.17 s, and past it.
    runSeconds(0.05);
    EXPECT_FALSE(car.semiAutomaticGear);
    runSeconds(0.1);
    EXPECT_TRUE(car.semiAutomaticGear);
}

TEST_F(ControlTypeFullTest, SemiAutomaticStartWithoutADrivenCarOnlyShowsTheControl) {
    settings->gearMode = GearMode::SemiAuto;
    bc::CarController& parked = drivenCar("parked car");
    // The car exists but is not driven, so when the delay ends there is nothing to set, and this
    // must pass without an error.
    parked.setEnabled(false);
    engine.step();
    runSeconds(0.2);
    EXPECT_TRUE(gear->activeSelf());
    EXPECT_FALSE(parked.semiAutomaticGear);
    EXPECT_EQ(engine.log().errorCount(), 0);
}

// Pairs a method that opens the panel with one that chooses a mode, held as member pointers so
// that one loop can run every pair.
struct SteeringChoice {
    void (ControlTypeFull::*open)();
    void (ControlTypeFull::*choose)();
    MobileControllerType expected;
};

// Each row expects a mode different from the row before, so a choice without effect cannot pass on
// the previous result. Both opening methods are covered.
const SteeringChoice kSteeringChoices[] = {
    {&ControlTypeFull::Settingbtn, &ControlTypeFull::UseTiltMode, MobileControllerType::Tilt},
    {&ControlTypeFull::Select_ControlMode, &ControlTypeFull::UseSteeringMode, MobileControllerType::SteeringWheel},
    {&ControlTypeFull::Settingbtn, &ControlTypeFull::UseTouchMode, MobileControllerType::Touch},
};

TEST_F(ControlTypeFullTest, ChoosingASteeringModeClosesThePanelAndTheButtonOpensItAgain) {
    // The start hides the panel; running it first makes the later opening a change made by the
    // button.
    engine.step();
    ControlTypeFull& c = *settings;
    for (const SteeringChoice& choice : kSteeringChoices) {
        (c.*choice.open)();
        EXPECT_TRUE(panel->activeSelf());
        (c.*choice.choose)();
        EXPECT_FALSE(panel->activeSelf());
        EXPECT_EQ(steering(), choice.expected);
    }
}

TEST_F(ControlTypeFullTest, GearButtonsSwitchTheDrivenCarAndTheGearControl) {
    bc::CarController& first = drivenCar("first car");
    engine.step();
    settings->UseSemiAutoGear();
    // No frame runs in between: the button sets the flag at once, without the delay used at the
    // start.
    EXPECT_TRUE(first.semiAutomaticGear);
    EXPECT_TRUE(gear->activeSelf());
    settings->Select_GearMode();
    EXPECT_TRUE(first.semiAutomaticGear) << "the gear-mode button itself does nothing";
    EXPECT_TRUE(gear->activeSelf());

    // The flag belongs to the car that was driven when it was set.
    bc::CarController& second = drivenCar("second car");
    // Leaves the second car as the only driven one, so the next button must act on it and not on
    // the car remembered from before.
    first.setEnabled(false);
    settings->UseAutoGear();
    EXPECT_FALSE(gear->activeSelf());
    EXPECT_FALSE(second.semiAutomaticGear);
    EXPECT_TRUE(first.semiAutomaticGear);
}

TEST_F(ControlTypeFullTest, GearButtonsWithoutADrivenCarOnlySwitchTheControl) {
    engine.step();
    settings->UseSemiAutoGear();
    EXPECT_TRUE(gear->activeSelf());
    settings->UseAutoGear();
    EXPECT_FALSE(gear->activeSelf());
    EXPECT_EQ(engine.log().errorCount(), 0);
}

}  // namespace
