// The driving camera: following from behind, pulling in before obstacles,
// the heading follow, the fixed viewpoints and the two framings.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/BoxCollider.h"
#include "platform/Engine.h"
#include "platform/Heading.h"
#include "vehicles/VehicleCamera.h"

namespace {

// Places VehicleCamera behind a car in an empty world and compares its position and heading with
// values worked out here. The fixture's pivot and backAt rebuild the look-at point and the sight
// line from the camera's own height and Angle, so the expected place is pivot plus backAt times
// the distance. Walls shorten that distance when their layer is in the mask, and viewpoints
// replace the following until the presses have gone through all of them. Most checks need at least
// one engine step, because the camera moves only as frames run.
constexpr int kWallLayer = 8;

class VehicleCameraTest : public ::testing::Test {
protected:
    // The car stays at the origin with heading 0 unless a test moves it, so the camera's normal
    // place is on the negative z side.
    VehicleCameraTest() {
        car = &engine.createObject("car");
        camera = &engine.createObject("driving camera").addComponent<VehicleCamera>();
        camera->target = &car->transform();
    }

    void runSeconds(double seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i) engine.step();
    }
    bc::Vec3 cameraAt() const { return camera->transform().position(); }
    float cameraHeading() const { return bc::headingDegrees(camera->transform().rotation()); }
    // The look-at point is read from the camera's current height, so it also follows a changed
    // setting.
    bc::Vec3 pivot() const { return car->transform().position() + bc::Vec3(0, camera->height, 0); }
    // The way from the look-at point back to the camera at the camera's heading.
    bc::Vec3 backAt(float heading) const {
        // The right-hand factor acts first: pitch about x, then heading about y. At heading 0 and
        // Angle 20 the result is about (0, 0.34, -0.94), which is up and behind.
        bc::Quat q = glm::angleAxis(glm::radians(heading), bc::Vec3(0, 1, 0)) *
                     glm::angleAxis(glm::radians(camera->Angle), bc::Vec3(1, 0, 0));
        return -(q * bc::Vec3(0, 0, 1));
    }
    // A wide wall across the view whose near face is `metres` behind the pivot.
    void wallBehind(float metres, int layer) {
        bc::GameObject& wall = engine.createObject("wall");
        bc::Vec3 back = backAt(0);
        // The distance is measured along the slanted sight line. For 2 metres the near face lies
        // at z = -0.94 * 2 = -1.88 from the pivot, and half the wall's thickness of 1 puts its
        // centre at -2.38. This holds for heading 0 only.
        wall.transform().setPosition(pivot() + bc::Vec3(0, 0, back.z * metres - 0.5f));
        wall.setLayer(layer);
        wall.addComponent<bc::BoxCollider>().setSize({20, 20, 1});
    }
    // Adds to the camera's list, so the order of these calls is the order in which presses visit
    // the viewpoints.
    bc::GameObject* viewpoint(bc::Vec3 at, float heading) {
        bc::GameObject& v = engine.createObject("viewpoint");
        v.transform().setPosition(at);
        v.transform().setEulerAngles({0, heading, 0});
        camera->cameraSwitchView.push_back(&v.transform());
        return &v;
    }

    bc::Engine engine;
    bc::GameObject* car = nullptr;
    VehicleCamera* camera = nullptr;
};

void expectNear(bc::Vec3 actual, bc::Vec3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(VehicleCameraTest, FollowsFromBehindAtItsDistanceHeightAndPitch) {
    car->transform().setPosition({5, 0, 3});
    engine.step();
    expectNear(cameraAt(), pivot() + backAt(0) * 6.0f);
    EXPECT_NEAR(camera->transform().eulerAngles().x, 20.0f, 1e-3f) << "looks down at Angle";
    // The same height without the helpers: 2 for the look-at point plus 6 * sin 20, about 4.05 in
    // all.
    EXPECT_NEAR(cameraAt().y, 2 + 6 * std::sin(glm::radians(20.0f)), 1e-3f);
}

struct SightCase {
    const char* name;
    int mask;
    float expected;
};

class LineOfSight : public VehicleCameraTest, public ::testing::WithParamInterface<SightCase> {};

// Asks for the distance directly and also checks where the camera ended up, so both the
// calculation and its use are covered.
TEST_P(LineOfSight, PullsInOnlyBeforeWallsOnTheMaskedLayers) {
    camera->lineOfSightMask = GetParam().mask;
    wallBehind(2.0f, kWallLayer);
    runSeconds(0.1);  // the wall joins physics at its first fixed step
    EXPECT_NEAR(camera->AdjustLineOfSight(pivot(), backAt(0)), GetParam().expected, 1e-3f);
    expectNear(cameraAt(), pivot() + backAt(0) * GetParam().expected);
}

// The mask holds one bit per layer. Only the bit of the wall's own layer shortens the distance to
// 2; an empty mask or the neighbouring bit leaves the full 6.
INSTANTIATE_TEST_SUITE_P(Masks, LineOfSight,
                         ::testing::Values(SightCase{"WallLayer", 1 << kWallLayer, 2.0f},
                                           SightCase{"DefaultNothing", 0, 6.0f},
                                           SightCase{"OtherLayer", 1 << (kWallLayer + 1), 6.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VehicleCameraTest, WallFartherThanTheDistanceDoesNotPullIn) {
    camera->lineOfSightMask = 1 << kWallLayer;
    // Half a metre beyond the camera's distance of 6, on a layer the mask does include, so only
    // the distance can keep it from counting.
    wallBehind(6.5f, kWallLayer);
    runSeconds(0.1);
    EXPECT_NEAR(glm::length(cameraAt() - pivot()), 6.0f, 1e-3f);
}

TEST_F(VehicleCameraTest, SwingsTheShortWayLeftAtARateSetBySmooth) {
    auto headingAfter = [this](float smooth, double seconds) {
        camera->smooth = smooth;
        // The turning speed carries on from frame to frame, so it is cleared together with the
        // rotation; both runs then start equally from rest at heading 0.
        camera->yVelocity = 0;
        camera->transform().setRotation(bc::Quat(1, 0, 0, 0));
        car->transform().setRotation(glm::angleAxis(glm::radians(-170.0f), bc::Vec3(0, 1, 0)));
        runSeconds(seconds);
        return cameraHeading();
    };
    float quick = headingAfter(0.3f, 0.25);
    EXPECT_LT(quick, -20.0f) << "turns left, towards -170, not right through +190";
    runSeconds(3);
    EXPECT_NEAR(cameraHeading(), -170.0f, 0.5f);
    // The tolerance matches the half degree allowed above: at about 5.6 m behind the car, 0.5
    // degrees shifts the camera by some 0.05 m.
    expectNear(cameraAt(), pivot() + backAt(-170.0f) * 6.0f, 0.05f);

    float slow = headingAfter(1.0f, 0.25);
    EXPECT_LT(slow, 0.0f);
    EXPECT_GT(slow, quick) << "a longer smoothing time turns less in the same time";
}

TEST_F(VehicleCameraTest, HoldsStillWhileTheGameIsPaused) {
    engine.step();
    // Turned before the pause with no frame in between, so the camera has a 90 degree swing
    // waiting that it must not begin.
    car->transform().setRotation(glm::angleAxis(glm::radians(90.0f), bc::Vec3(0, 1, 0)));
    bc::Vec3 before = cameraAt();
    engine.setTimeScale(0);
    runSeconds(1);
    EXPECT_NEAR(cameraHeading(), 0.0f, 1e-3f);
    EXPECT_NEAR(cameraAt().x, before.x, 1e-3f);
    EXPECT_NEAR(cameraAt().y, before.y, 1e-3f);
    EXPECT_NEAR(cameraAt().z, before.z, 1e-3f);
    // Dividing by a frame time of zero could leave a speed that is not a number, and that would
    // spoil the headings after the pause.
    EXPECT_FALSE(std::isnan(camera->yVelocity));
}

TEST_F(VehicleCameraTest, ViewpointsCycleAndReturnToFollowing) {
    std::vector<bc::GameObject*> views = {viewpoint({50, 5, 0}, 90), viewpoint({0, 5, 50}, 180),
                                          viewpoint({-50, 5, 0}, 270)};
    engine.step();
    bc::Vec3 following = cameraAt();
    for (int k = 1; k <= 3; ++k) {
        // Odd presses use one method and even ones the other, which shows that both advance the
        // same index.
        if (k % 2) camera->CamSwitch(); else camera->SwitchView();
        EXPECT_EQ(camera->Switch, k);
        engine.step();
        // The position is right after a single frame; only the rotation is blended over time.
        expectNear(cameraAt(), views[k - 1]->transform().position());
    }
    camera->CamSwitch();
    EXPECT_EQ(camera->Switch, 0);
    runSeconds(3);  // swinging back from the last viewpoint's heading
    expectNear(cameraAt(), following, 0.01f);
}

TEST_F(VehicleCameraTest, ParkedCameraTurnsMostOfTheWayToTheViewpointWithinHalfASecond) {
    bc::GameObject* view = viewpoint({20, 3, 0}, 120);
    engine.step();
    camera->CamSwitch();
    auto angleToView = [&] {
        // The angle of the rotation between the two, so the leftover pitch counts as well as the
        // heading.
        return glm::degrees(glm::angle(glm::inverse(view->transform().rotation()) * camera->transform().rotation()));
    };
    float start = angleToView();
    engine.step();
    float afterOneFrame = angleToView();
    EXPECT_LT(afterOneFrame, start);
    EXPECT_GT(afterOneFrame, start * 0.8f) << "one frame blends by frame time x 5";
    // If each frame leaves 1 - 5/60, about 0.92 of the angle, some 0.07 of it remains after these
    // 31 frames, below the 0.1 allowed.
    runSeconds(0.5);
    EXPECT_LT(angleToView(), start * 0.1f);
    runSeconds(1);
    EXPECT_LT(angleToView(), 1.0f);
}

// With an empty list neither method may move the index off 0, as there would be no viewpoint to
// show.
TEST_F(VehicleCameraTest, WithoutViewpointsAPressStaysInFollowMode) {
    camera->CamSwitch();
    EXPECT_EQ(camera->Switch, 0);
    camera->SwitchView();
    EXPECT_EQ(camera->Switch, 0);
}

struct Preset {
    void (VehicleCamera::*set)();
    float smooth, distance, height, angle;
};

const Preset kPresets[] = {
    {&VehicleCamera::ManViewSet, 0.3f, 2.75f, 1.7f, 18.18f},
    {&VehicleCamera::CarViewSet, 0.3f, 7.13f, 0.97f, 25.0f},
};

TEST_F(VehicleCameraTest, FramingPresets) {
    VehicleCamera& c = *camera;
    for (const Preset& p : kPresets) {
        // Both presets share the smoothing value 0.3, so all four fields are spoiled first; a
        // preset that skipped one would leave -1 and fail.
        c.smooth = c.distance = c.height = c.Angle = -1;
        (c.*p.set)();
        EXPECT_FLOAT_EQ(c.smooth, p.smooth);
        EXPECT_FLOAT_EQ(c.distance, p.distance);
        EXPECT_FLOAT_EQ(c.height, p.height);
        EXPECT_FLOAT_EQ(c.Angle, p.angle);
    }
}

// Thirty frames without a target must pass without moving the camera from where it was put.
TEST_F(VehicleCameraTest, WithoutATargetTheCameraStaysWhereItIs) {
    camera->target = nullptr;
    camera->transform().setPosition({1, 2, 3});
    runSeconds(0.5);
    expectNear(cameraAt(), {1, 2, 3});
}

}  // namespace
