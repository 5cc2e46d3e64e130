#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Minimap.h"
#include "platform/MinimapMarker.h"
#include "platform/OrbitCamera.h"

namespace bc {
namespace {

void expectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}

class OrbitCameraTest : public ::testing::Test {
protected:
    Engine engine;
    GameObject& avatar = engine.createObject("Avatar");
    GameObject& head = engine.createObject("LookAt", &avatar);
    GameObject& cameraObject = engine.createObject("mainCamera");
    OrbitCamera& orbit = cameraObject.addComponent<OrbitCamera>();

    void SetUp() override {
        head.transform().setLocalPosition({0, 1.6f, 0});
        orbit.setDistance(4);
        orbit.setHeight(1);
        orbit.setTarget(&head.transform());
        orbit.setSmartFollowOrientation(&head.transform());
    }
};

TEST_F(OrbitCameraTest, ReEnablingJumpsBehindTheNewTarget) {
    avatar.transform().setPosition({10, 0, 0});
    avatar.transform().setEulerAngles({0, 90, 0});  // facing +X
    orbit.setEnabled(false);
    orbit.setEnabled(true);
    engine.setTimeScale(0);  // it jumps even while paused
    engine.step();

    expectNear(cameraObject.transform().position(), {6, 2.6f, 0});
    expectNear(cameraObject.transform().forward(), glm::normalize(Vec3(4, -1, 0)));
}

TEST_F(OrbitCameraTest, FollowsInGameTimeAndHoldsWhilePaused) {
    orbit.snapToTarget();
    avatar.transform().setPosition({0, 0, 5});
    engine.setTimeScale(0);
    engine.runFrames(30);
    expectNear(cameraObject.transform().position(), {0, 2.6f, -4});

    engine.setTimeScale(1);
    engine.runFrames(120);
    expectNear(cameraObject.transform().position(), {0, 2.6f, 1});
}

TEST(MinimapTest, ShowsOnlyLiveMarkersRelativeToThePlayer) {
    Engine engine;
    GameObject& player = engine.createObject("Avatar");
    player.transform().setPosition({10, 0, 10});
    auto& map = engine.createObject("map").addComponent<Minimap>();
    map.setPlayer(&player.transform());
    map.setZoom(2);
    GameObject& shop = engine.createObject("Shop");
    shop.transform().setPosition({13, 0, 14});
    auto& shopMarker = shop.addComponent<MinimapMarker>();
    GameObject& spot = engine.createObject("Spot");
    auto& spotMarker = spot.addComponent<MinimapMarker>();
    GameObject& hidden = engine.createObject("Hidden");
    hidden.addComponent<MinimapMarker>();
    hidden.setActive(false);

    spotMarker.setIsActive(false);  // a used spot
    EXPECT_EQ(map.shownMarkers(), std::vector<MinimapMarker*>{&shopMarker});
    const Vec2 onMap = map.toMap(shop.transform().position());
    EXPECT_FLOAT_EQ(onMap.x, 6);
    EXPECT_FLOAT_EQ(onMap.y, -8);  // north is up
}

}  // namespace
}  // namespace bc
