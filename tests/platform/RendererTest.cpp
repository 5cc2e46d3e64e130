/*
 * Checks what would be drawn without drawing anything: shared material colours, renderer
 * visibility, the choice of camera, touch rays and particle playback. Each test builds a small
 * scene in its own Engine, changes objects or components, and reads the derived state back.
 * Visibility runs through the tests as a common rule, since hiding a game object affects the
 * renderers, cameras and effects on it. Only the particle test advances frames.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Material.h"
#include "platform/MeshRenderer.h"
#include "platform/ParticleEffect.h"

namespace bc {
namespace {

TEST(MaterialTest, ColourChangeIsSeenByEveryRendererSharingTheMaterial) {
    Engine engine;
    auto body = std::make_shared<Material>("CarBody", Color{1, 0, 0, 1});
    auto& car = engine.createObject("Car").addComponent<MeshRenderer>();
    auto& door = engine.createObject("Door").addComponent<MeshRenderer>();
    auto& wheel = engine.createObject("Wheel").addComponent<MeshRenderer>();
    car.setMaterial(body);
    door.setMaterial(body);
    wheel.setMaterial(std::make_shared<Material>("Tyre", Color{0, 0, 0, 1}));

    // The colour is changed after the assignments, so the test passes only if the car and door
    // refer to the same material and did not copy its colour.
    body->setColor({0, 0, 1, 1});

    EXPECT_EQ(car.color(), (Color{0, 0, 1, 1}));
    EXPECT_EQ(door.color(), (Color{0, 0, 1, 1}));
    EXPECT_EQ(wheel.color(), (Color{0, 0, 0, 1}));
}

TEST(MeshRendererTest, VisibleOnlyWhenEnabledOnAShownObject) {
    Engine engine;
    GameObject& house = engine.createObject("House");
    auto& wall = engine.createObject("Wall", &house).addComponent<MeshRenderer>();
    EXPECT_TRUE(wall.visible());
    wall.setEnabled(false);
    EXPECT_FALSE(wall.visible());
    wall.setEnabled(true);
    // Hiding the parent is enough: the wall's own component is enabled again by now, yet it must
    // not be visible.
    house.setActive(false);
    EXPECT_FALSE(wall.visible());
}

TEST(CameraTest, ActiveCameraIsTheEnabledOneWithTheHighestDepthOnAShownObject) {
    Engine engine;
    GameObject& backdrop = engine.createObject("Backdrop");
    GameObject& orbit = engine.createObject("mainCamera");
    GameObject& cutscene = engine.createObject("CutSceneCam");
    auto& back = backdrop.addComponent<Camera>();
    back.setDepth(-1);
    // This camera keeps its default depth, which has to lie between the -1 and 2 of the others for
    // the order below to hold.
    auto& main = orbit.addComponent<Camera>();
    auto& shot = cutscene.addComponent<Camera>();
    shot.setDepth(2);

    EXPECT_EQ(Camera::activeCamera(engine), &shot);
    cutscene.setActive(false);
    EXPECT_EQ(Camera::activeCamera(engine), &main);
    main.setEnabled(false);
    EXPECT_EQ(Camera::activeCamera(engine), &back);
    backdrop.setActive(false);
    // With no candidate left the result is null, so callers must be ready for having no camera.
    EXPECT_EQ(Camera::activeCamera(engine), nullptr);
}

TEST(CameraTest, TouchRayGoesThroughThePointTheCameraDrawsThere) {
    Engine engine;
    GameObject& o = engine.createObject("Camera");
    o.transform().setPosition({1, 2, 3});
    o.transform().setEulerAngles({0, 90, 0});  // facing +X
    auto& camera = o.addComponent<Camera>();
    camera.setFieldOfView(90);

    const Ray centre = camera.screenPointToRay({640, 360});
    EXPECT_NEAR(glm::distance(centre.origin, Vec3(1, 2, 3)), 0, 1e-5f);
    EXPECT_NEAR(glm::distance(centre.direction, Vec3(1, 0, 0)), 0, 1e-5f);
    // Screen points are in pixels of a 1280 by 720 screen with y growing downwards, so (640, 0) is
    // the middle of the top edge. Half of the 90 degree vertical field is 45 degrees, and tan 45
    // is 1, which gives equal parts forward (+X) and up.
    const Ray top = camera.screenPointToRay({640, 0});
    EXPECT_NEAR(glm::distance(top.direction, glm::normalize(Vec3(1, 1, 0))), 0, 1e-5f);

    // What the renderer's matrices draw at a screen point is on that point's ray.
    const glm::mat4 viewProjection = camera.projectionMatrix(1280.0f / 720.0f) * camera.viewMatrix();
    for (Vec2 point : {Vec2(100, 50), Vec2(1200, 700), Vec2(640, 360)}) {
        // Every point in front of the camera along one ray lands on the same pixel, so the
        // distance 7 is arbitrary as long as it is positive.
        const glm::vec4 clip = viewProjection * glm::vec4(camera.screenPointToRay(point).at(7), 1);
        // Dividing by w gives -1 to 1 on each axis, which is scaled by half the screen size. A
        // clip x of 0 becomes 640; y is flipped because it grows upwards in clip space.
        const Vec2 drawnAt{(clip.x / clip.w + 1) * 640, (1 - clip.y / clip.w) * 360};
        EXPECT_NEAR(drawnAt.x, point.x, 1e-2f);
        EXPECT_NEAR(drawnAt.y, point.y, 1e-2f);
    }
}

TEST(ParticleEffectTest, PlaysOnShowForItsDurationAndStopsWhenHidden) {
    Engine engine;
    GameObject& water = engine.createObject("Water");
    water.setActive(false);
    auto& effect = water.addComponent<ParticleEffect>();
    effect.setDuration(0.5f);

    water.setActive(true);
    EXPECT_TRUE(effect.isPlaying());
    // At 60 frames a second, 30 frames come to just 0.5 s; the extra one keeps rounding at the
    // boundary from deciding the result.
    engine.runFrames(31);
    EXPECT_FALSE(effect.isPlaying());

    effect.play();
    water.setActive(false);
    EXPECT_FALSE(effect.isPlaying());
    effect.play();  // hidden: refused
    EXPECT_FALSE(effect.isPlaying());
    // The two counted plays are the automatic one on showing and the explicit call; the refused
    // call adds nothing.
    EXPECT_EQ(effect.playCount(), 2);
}

}  // namespace
}  // namespace bc
