// The driving camera, the car settings and the cars' door controllers as
// the game scene places them: a drive in stage 6 from the get-in on.
#include <gtest/gtest.h>

#include "GameSceneFixture.h"
#include "platform/Animator.h"
#include "platform/CarController.h"
#include "platform/ui/Canvas.h"
#include "platform/Timeline.h"
#include "vehicles/CarControl.h"
#include "vehicles/ControlTypeFull.h"
#include "vehicles/VehicleCamera.h"

namespace {

// Most tests here start from driveInStage6(), which passes over the walk to the car by calling the
// get-in directly. The door test loads the stage alone and runs its shot by hand.
class VehiclesInGameScene : public content_test::GameSceneTest {
protected:
    // Stage 6 with the instruction confirmed and the family in the car.
    void driveInStage6() {
        // The helper returns void because gtest's ASSERT macros leave a function without a value.
        ASSERT_TRUE(loadStage(6)) << lastLog();
        gm().StartFunction();
        engine.step();
        gm().StartOk();
        gm().sitInTheCar();
        // The driving controls appear some time after the get-in, so their canvas is the sign that
        // the drive has begun.
        ASSERT_TRUE(runUntil([this] { return gm().carControlsCanvas->enabled(); }, 3));
    }
    VehicleCamera& camera() { return *gm().mainCam->getComponent<VehicleCamera>(); }
    // A name that is not found also counts as not shown, so a check for hidden proves little
    // unless the same name is seen shown elsewhere in the test.
    bool shown(const char* name) { return object(name) && object(name)->activeInHierarchy(); }
};

TEST_F(VehiclesInGameScene, DrivingCameraFollowsTheCarTheFamilyGetsInto) {
    driveInStage6();
    EXPECT_EQ(camera().target, &gm().car()->transform());
    EXPECT_EQ(camera().lineOfSightMask, 1) << "buildings and parked cars on the default layer block the view";
    // The camera's distance is measured from a point above the car's origin, raised by the
    // camera's height setting. The set distance is an upper limit, since a blocked view may bring
    // the camera closer; the lower one rules out a camera sitting on the pivot.
    bc::Vec3 pivot = gm().car()->transform().position() + bc::Vec3(0, camera().height, 0);
    float away = distance(gm().mainCam->transform().position(), pivot);
    EXPECT_GT(away, 0.5f);
    EXPECT_LE(away, camera().distance + 1e-3f);
}

TEST_F(VehiclesInGameScene, FarFramingLooksPastTheCarsOwnBody) {
    driveInStage6();
    ASSERT_TRUE(press("camera far"));
    EXPECT_FLOAT_EQ(camera().height, 0.97f) << "the look-at point is inside the car's body";
    runSeconds(1);
    bc::Vec3 pivot = gm().car()->transform().position() + bc::Vec3(0, camera().height, 0);
    // The bound also tells the two framings apart, as the near one keeps within 2.75.
    EXPECT_GT(distance(gm().mainCam->transform().position(), pivot), 3.0f) << "the car does not pull the camera in";
    ASSERT_TRUE(press("camera near"));
    EXPECT_FLOAT_EQ(camera().distance, 2.75f);
}

// Switch 0 is the following view and 1 to 3 select cameraSwitchView[Switch - 1], so the fourth
// press wraps round to 0.
TEST_F(VehiclesInGameScene, ViewButtonCyclesTheDrivenCarsViewpointsAndBack) {
    driveInStage6();
    for (int k = 1; k <= 3; ++k) {
        ASSERT_TRUE(press("camera view"));
        // The press changes the choice; the step lets the camera move there before its position is
        // compared.
        engine.step();
        ASSERT_EQ(camera().Switch, k);
        ASSERT_EQ(camera().cameraSwitchView.size(), 3u);
        EXPECT_LT(distance(gm().mainCam->transform().position(), camera().cameraSwitchView[k - 1]->position()), 1e-3f);
    }
    EXPECT_LT(distance(camera().cameraSwitchView[0]->position(), gm().car()->transform().position()), 3.0f)
        << "the first viewpoint rides on the driven car";
    ASSERT_TRUE(press("camera view"));
    EXPECT_EQ(camera().Switch, 0);
}

// Choosing a steering type also closes the panel, while the gear lever's visibility follows the
// gear mode.
TEST_F(VehiclesInGameScene, SettingsPanelChoosesSteeringAndGearsOfTheDrivenCar) {
    driveInStage6();
    EXPECT_FALSE(shown("controltypepanel"));
    EXPECT_FALSE(shown("Gear"));
    ASSERT_TRUE(press("car settings"));
    EXPECT_TRUE(shown("controltypepanel"));
    ASSERT_TRUE(press("steer by wheel"));
    EXPECT_FALSE(shown("controltypepanel"));
    EXPECT_EQ(bc::CarController::mobileControllerType(engine), bc::MobileControllerType::SteeringWheel);

    // The gear mode is read from the driven car's own controller, the steering type above through
    // the engine.
    auto* controller = gm().car()->getComponent<bc::CarController>();
    ASSERT_TRUE(press("manual gears"));
    EXPECT_TRUE(controller->semiAutomaticGear);
    EXPECT_TRUE(shown("Gear"));
    ASSERT_TRUE(press("automatic gears"));
    EXPECT_FALSE(controller->semiAutomaticGear);
    EXPECT_FALSE(shown("Gear"));
}

// Tilting is chosen first so that the second load, on the same engine, has a changed mode to put
// back to Touch.
TEST_F(VehiclesInGameScene, EveryLoadStartsFromTheScenesModes) {
    driveInStage6();
    ASSERT_TRUE(press("car settings"));
    ASSERT_TRUE(press("steer by tilting"));
    ASSERT_TRUE(loadStage(6));
    EXPECT_EQ(bc::CarController::mobileControllerType(engine), bc::MobileControllerType::Touch);
}

// The door must open between 1.9 and 2.1 seconds into the shot and be shut again by 6.1. The
// script's flag and the animator's "Open" are checked together, since the door is seen to move
// only through the animator.
TEST_F(VehiclesInGameScene, CarDoorStandsOpenWhileStage6sShotCirclesTheCar) {
    ASSERT_TRUE(loadStage(6));
    // This test never starts the stage, so it sets the clock running itself.
    engine.setTimeScale(1);
    for (bc::GameObject* car : gm().Vehical) ASSERT_NE(car->getComponent<CarControl>(), nullptr) << car->name();
    auto* door = gm().car()->getComponent<CarControl>();
    gm().timeLine[6].timeLine[1]->setActive(true);
    runSeconds(1.9);
    EXPECT_FALSE(door->openDoor);
    runSeconds(0.2);
    EXPECT_TRUE(door->openDoor);
    EXPECT_TRUE(gm().car()->getComponent<bc::Animator>()->getBool("Open"));
    runSeconds(4);
    EXPECT_FALSE(door->openDoor);
    EXPECT_FALSE(gm().car()->getComponent<bc::Animator>()->getBool("Open"));
}

}  // namespace
