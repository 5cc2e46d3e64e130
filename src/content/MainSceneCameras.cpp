// The scene's own cameras. The engine draws from the enabled camera of the
// highest depth on an active object: the backdrop (a fixed view of A's
// street, always on) lies under everything, so no moment is black; the
// orbit camera (walking) and the driving camera come next; the cut and
// shot cameras of timelines and sets lie above them.
#include "content/MainSceneBuilder.h"
#include "content/Places.h"
#include "director/GameManager.h"
#include "director/Tutorials.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/OrbitCamera.h"
#include "story/CustomCutScene.h"

namespace bc::content {

using namespace places;

namespace {

constexpr float kBackdropDepth = -10;
constexpr float kOrbitDepth = 0;
constexpr float kDrivingDepth = 1;
constexpr float kCutDepth = 6;

// The walking view: far enough behind that the steered character takes a
// modest part of the screen and the path ahead shows above its head, and
// high enough to look over the houses' 3 m walls when the character walks
// along one. The look-at point is the character's head, so the view pitches
// down about 23 degrees and the horizon stays in the picture.
constexpr float kOrbitDistance = 6.0f;
constexpr float kOrbitHeight = 2.5f;
// Where the scripts point the view at a person's own object (the dealer,
// the partner) rather than at the look-at point, it aims at the same
// height as that point, so every person is framed alike.
constexpr float kOrbitAimHeight = 1.6f;

}  // namespace

void MainSceneBuilder::buildCameras() {
    GameObject& backdrop = object("backdrop camera");
    backdrop.transform().setPosition(A(-20, -25, 8));
    backdrop.transform().lookAt(A(0, 4, 1));
    addCamera(backdrop, kBackdropDepth);

    GameObject& orbit = object("mainCamera", nullptr, false);
    orbit.transform().setPosition(A(0, -6, 2));
    addCamera(orbit, kOrbitDepth);
    auto& follow = orbit.addComponent<OrbitCamera>();
    follow.setDistance(kOrbitDistance);
    follow.setHeight(kOrbitHeight);
    follow.setAimHeight(kOrbitAimHeight);
    // The houses' walls are drawn boxes without colliders (people walk the
    // rooms freely); the camera keeps the character in sight of them too.
    follow.setSceneryBlocksView(true);
    d_->mainCamera = &orbit;
    nameObject(-1, "mainCamera", orbit);

    // The driving camera; its follower (VehicleCamera) comes with the
    // vehicles part of the game. Ahead of it floats the driving arrow.
    GameObject& driving = object("mainCam", nullptr, false);
    driving.transform().setPosition(A(-6, -16, 3));
    addCamera(driving, kDrivingDepth);
    attachScripts(driving, {"VehicleCamera"});
    d_->mainCam = &driving;
    GameObject& arrow = object("driving arrow", &driving);
    arrow.transform().setLocalPosition({0, 1, 4});
    addLook(arrow, {Shape::Box, {0.7f, 0.15f, 1.1f}, Paint::Sign}, true);
    attachScripts(arrow, {"Arrow"});

    auto& pages = *own_->getComponent<Tutorials>();
    GameObject& tutorialView = object("tutorial camera", nullptr, false);
    tutorialView.transform().setPosition(A(6, -9, 6));
    tutorialView.transform().lookAt(A(0, 0, 0));
    addCamera(tutorialView, kCutDepth);
    pages.camera = &tutorialView;

    auto& cut = *own_->getComponent<CustomCutScene>();
    cut.MainCam = &orbit;
    GameObject& ballView = object("ball cut camera", nullptr, false);
    ballView.transform().setPosition(A(3, -4.5f, 1.6f));
    ballView.transform().lookAt(A(3, -7.5f, 0.2f));
    addCamera(ballView, kCutDepth);
    cut.CutSceneCam = &ballView;
}

}  // namespace bc::content
