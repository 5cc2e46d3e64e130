/*
 * Tests where the orbit camera stands and what pulls it closer, and which markers the minimap
 * shows. The fixture hangs a head below an avatar and makes the camera orbit that head. A test
 * changes the scene, steps the engine and then reads the camera's transform, since the camera
 * moves only during a step or a snap. The sight tests take their scenes from a table of builder
 * functions and compare the length of the arm from head to camera. Coming in takes one step, while
 * going out again is spread over many.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/CharacterMotor.h"
#include "platform/Engine.h"
#include "platform/MeshRenderer.h"
#include "platform/Minimap.h"
#include "platform/MinimapMarker.h"
#include "platform/OrbitCamera.h"

namespace bc {
namespace {

// Compares each axis by itself, to within 0.001.
void expectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}

// Members are public because the builders in the sight table and `armOf` are not members of the
// class but reach into it. The order matters: the engine comes first, and the avatar before the
// head that becomes its child.
class OrbitCameraTest : public ::testing::Test {
public:
    Engine engine;
    GameObject& avatar = engine.createObject("Avatar");
    GameObject& head = engine.createObject("LookAt", &avatar);
    GameObject& cameraObject = engine.createObject("mainCamera");
    OrbitCamera& orbit = cameraObject.addComponent<OrbitCamera>();

    // With the avatar at the origin facing +Z, these settings put the camera 4 behind the head and
    // 1 above it, at (0, 2.6, -4).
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
    // Switching the camera off and on makes its next step a jump instead of a glide, so one step
    // is enough here.
    orbit.setEnabled(false);
    orbit.setEnabled(true);
    engine.setTimeScale(0);  // it jumps even while paused
    engine.step();

    // The head is at (10, 1.6, 0) and the avatar faces +X, so 4 behind and 1 above gives (6, 2.6,
    // 0).
    expectNear(cameraObject.transform().position(), {6, 2.6f, 0});
    expectNear(cameraObject.transform().forward(), glm::normalize(Vec3(4, -1, 0)));
}

TEST_F(OrbitCameraTest, FollowsInGameTimeAndHoldsWhilePaused) {
    // Gives the camera a settled place first, so the paused half can tell that it stays there
    // although the avatar has moved.
    orbit.snapToTarget();
    avatar.transform().setPosition({0, 0, 5});
    engine.setTimeScale(0);
    engine.runFrames(30);
    expectNear(cameraObject.transform().position(), {0, 2.6f, -4});

    engine.setTimeScale(1);
    engine.runFrames(120);
    // The avatar stands at z = 5, so the settled camera is at 5 - 4 = 1.
    expectNear(cameraObject.transform().position(), {0, 2.6f, 1});
}

// Line of sight. The camera wants to be at (0, 2.6, -4), looking at the
// head at (0, 1.6, 0): 4.12 m along the arm.
const float kArm = glm::length(Vec3(0, 1, -4));

// A slab across the arm with its near face at z = -1.9 (where the arm is
// 1.96 m long), wider and taller than the view.
BoxCollider& addWall(GameObject& o, float z = -2) {
    // `z` is the slab's middle, and the face towards the head lies 0.1 nearer: -2 gives -1.9.
    o.transform().setPosition({0, 0, z});
    auto& box = o.addComponent<BoxCollider>();
    box.setSize({10, 10, 0.2f});
    return box;
}
// The arm covers `kArm` while z changes by 4, so a depth of 1.9 is scaled by `kArm` / 4. The
// camera is expected 0.2 short of this point, at about 1.76.
const float kToWall = 1.9f * kArm / 4;

// The same slab drawn only, as the places are: a box look without a collider.
void addDrawnWall(GameObject& o, float z = -2) {
    // The scale gives the drawn box the measures that `addWall` gives its collider, so the same
    // expected arm lengths apply to both.
    o.transform().setPosition({0, 0, z});
    o.transform().setLocalScale({10, 10, 0.2f});
    o.addComponent<MeshRenderer>();
}

float armOf(const OrbitCameraTest& t) {
    return glm::length(t.cameraObject.transform().position() - t.head.transform().position());
}

// One row of the sight table. `build` adds to the scene after the camera has settled and before
// the single step that is measured.
struct SightCase {
    const char* name;
    std::function<void(OrbitCameraTest&)> build;
    float arm;  // the camera's distance from the head afterwards
};
// GoogleTest finds this by the argument's namespace and prints the case's name instead of its raw
// bytes.
void PrintTo(const SightCase& c, std::ostream* os) { *os << c.name; }

class OrbitSightTest : public OrbitCameraTest, public ::testing::WithParamInterface<SightCase> {};

TEST_P(OrbitSightTest, ComesInFrontOfWhatHidesTheTargetAtOnce) {
    // Starts from the full arm, so that any shorter one comes from what `build` added.
    orbit.snapToTarget();
    GetParam().build(*this);
    engine.step();
    // One step has to be enough: the camera does not glide in while something hides the head.
    EXPECT_NEAR(armOf(*this), GetParam().arm, 1e-3f);
    EXPECT_NEAR(cameraObject.transform().position().x, 0, 1e-4f) << "it stays on the arm";
    expectNear(cameraObject.transform().forward(), glm::normalize(Vec3(0, -1, 4)));
}

INSTANTIATE_TEST_SUITE_P(
    Walls, OrbitSightTest,
    ::testing::Values(
        SightCase{"Wall", [](OrbitCameraTest& t) { addWall(t.engine.createObject("wall")); }, kToWall - 0.2f},
        SightCase{"WallOnAChildObject",
                  [](OrbitCameraTest& t) { addWall(t.engine.createObject("piece", &t.engine.createObject("house"))); },
                  kToWall - 0.2f},
        SightCase{"WallRightBehindTheHeadKeepsTheMinimum",
                  [](OrbitCameraTest& t) { addWall(t.engine.createObject("wall"), -0.4f); }, 0.8f},
        SightCase{"WallBeyondTheCamera", [](OrbitCameraTest& t) { addWall(t.engine.createObject("wall"), -6); },
                  kArm},
        SightCase{"Trigger", [](OrbitCameraTest& t) { addWall(t.engine.createObject("zone")).setTrigger(true); },
                  kArm},
        SightCase{"TheCharactersOwnCollider",
                  [](OrbitCameraTest& t) { addWall(t.engine.createObject("backpack", &t.avatar)); }, kArm},
        SightCase{"SomeoneWalkingBehind",
                  [](OrbitCameraTest& t) {
                      // The motor marks the partner as someone walking. The collider sits on a
                      // child object, so the camera has to look up the hierarchy to find the
                      // motor.
                      GameObject& partner = t.engine.createObject("Partner");
                      partner.addComponent<CharacterMotor>();
                      addWall(t.engine.createObject("partner body", &partner));
                  },
                  kArm},
        SightCase{"ALayerOutsideTheMask",
                  [](OrbitCameraTest& t) {
                      GameObject& glass = t.engine.createObject("glass");
                      glass.setLayer(5);
                      addWall(glass);
                      // Clears bit 5 and leaves the others set, so just the glass's layer is left
                      // out of the line of sight.
                      t.orbit.setLineOfSightMask(~(1u << 5));
                  },
                  kArm},
        // The ray starts inside the character's capsule and passes the
        // partner before it meets the wall.
        SightCase{"WallBehindTheCharacterAndThePartner",
                  [](OrbitCameraTest& t) {
                      // The capsule reaches from the ground to 1.8, so the head at 1.6 is inside
                      // it. The partner's slab at z = -1 comes next and is looked through as well.
                      // The search must therefore go on past both to reach the wall at -2, not end
                      // at its first hit.
                      auto& capsule = t.avatar.addComponent<CapsuleCollider>();
                      capsule.setRadius(0.3f);
                      capsule.setHeight(1.8f);
                      capsule.setCenter({0, 0.9f, 0});
                      GameObject& partner = t.engine.createObject("Partner");
                      partner.addComponent<CharacterMotor>();
                      addWall(partner, -1);
                      addWall(t.engine.createObject("wall"));
                  },
                  kToWall - 0.2f},
        SightCase{"DrawnWall",
                  [](OrbitCameraTest& t) {
                      // Drawn boxes count only with this switch on. The next case leaves it off
                      // and expects the full arm.
                      t.orbit.setSceneryBlocksView(true);
                      addDrawnWall(t.engine.createObject("wall"));
                  },
                  kToWall - 0.2f},
        SightCase{"DrawnWallWhileSceneryDoesNotCount",
                  [](OrbitCameraTest& t) { addDrawnWall(t.engine.createObject("wall")); }, kArm},
        SightCase{"HiddenDrawnWall",
                  [](OrbitCameraTest& t) {
                      t.orbit.setSceneryBlocksView(true);
                      GameObject& wall = t.engine.createObject("wall");
                      addDrawnWall(wall);
                      // The switch is on and the wall lies across the arm, so only its being
                      // inactive keeps the camera out.
                      wall.setActive(false);
                  },
                  kArm},
        SightCase{"DrawnBoxRoundTheHead",
                  [](OrbitCameraTest& t) {
                      t.orbit.setSceneryBlocksView(true);
                      GameObject& booth = t.engine.createObject("booth");
                      // The box reaches 1.5 to each side of the head and the camera is outside it.
                      // A drawn box that contains the head does not pull the camera in.
                      booth.transform().setPosition({0, 1.6f, 0});
                      booth.transform().setLocalScale({3, 3, 3});
                      booth.addComponent<MeshRenderer>();
                  },
                  kArm},
        SightCase{"DrawnBodyOfSomeoneWalkingBehind",
                  [](OrbitCameraTest& t) {
                      // The drawn counterpart of the partner with a collider: a motor on the
                      // parent exempts what is drawn below it too.
                      t.orbit.setSceneryBlocksView(true);
                      GameObject& partner = t.engine.createObject("Partner");
                      partner.addComponent<CharacterMotor>();
                      addDrawnWall(t.engine.createObject("partner body", &partner));
                  },
                  kArm}),
    [](const ::testing::TestParamInfo<SightCase>& info) { return std::string(info.param.name); });

// The parameter is the time scale. At 0 the game is paused, and the camera has to clear its view
// and ease out just the same.
class OrbitClearingTest : public OrbitCameraTest, public ::testing::WithParamInterface<float> {};

TEST_P(OrbitClearingTest, EasesBackOutOnceTheWayIsClear) {
    engine.setTimeScale(GetParam());
    GameObject& wall = engine.createObject("wall");
    addWall(wall);
    engine.step();
    ASSERT_NEAR(armOf(*this), kToWall - 0.2f, 1e-3f);

    wall.setActive(false);
    engine.step();
    // The first step out must cover less than 0.2 m, from about 1.76 to below 1.96.
    const float first = armOf(*this);
    EXPECT_GT(first, kToWall - 0.2f) << "it starts out";
    EXPECT_LT(first, kToWall) << "but not in one frame";
    float last = first;
    for (int frame = 0; frame < 20; ++frame) {
        engine.step();
        // The arm may only grow on the way out. The small tolerance absorbs rounding.
        EXPECT_GE(armOf(*this), last - 1e-5f) << "frame " << frame;
        last = armOf(*this);
    }
    EXPECT_LT(last, kArm - 0.1f) << "still on the way out after a third of a second";
    engine.runFrames(60);
    EXPECT_NEAR(armOf(*this), kArm, 1e-3f);
    expectNear(cameraObject.transform().position(), {0, 2.6f, -4});

    // The same wall as at the start has to bring the camera back in within one step, whatever
    // easing went before.
    wall.setActive(true);
    engine.step();
    EXPECT_NEAR(armOf(*this), kToWall - 0.2f, 1e-3f) << "and in again at once";
}

// The camera keeps each drawn box's place until the box (or what carries
// it) moves: a moved box is seen where it is now.
TEST_F(OrbitCameraTest, SeesADrawnBoxWhereItWasMovedTo) {
    orbit.setSceneryBlocksView(true);
    GameObject& house = engine.createObject("house");
    GameObject& wall = engine.createObject("wall", &house);
    addDrawnWall(wall);
    // This step lets the camera see the wall at its first place, so a later change has something
    // outdated to replace.
    engine.step();
    ASSERT_NEAR(armOf(*this), kToWall - 0.2f, 1e-3f);

    // Only the parent moves and the wall's local position stays the same, so a check of the wall's
    // own values alone would miss it. The two seconds let the camera ease out fully.
    house.transform().setPosition({20, 0, 0});  // the wall goes with it, off the arm
    engine.runFrames(120);
    EXPECT_NEAR(armOf(*this), kArm, 1e-3f);

    // Now the wall moves below a resting parent: 20 - 20 = 0 puts it back at world x = 0.
    wall.transform().setLocalPosition({-20, 0, -2});  // back across the arm
    engine.step();
    EXPECT_NEAR(armOf(*this), kToWall - 0.2f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, OrbitClearingTest, ::testing::Values(1.0f, 0.0f),
                         [](const ::testing::TestParamInfo<float>& info) {
                             // Names the two runs by their time scale: 1 becomes Running and 0
                             // becomes Paused.
                             return info.param > 0 ? std::string("Running") : std::string("Paused");
                         });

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
    // There are two ways to drop off the map: here the whole object is inactive, while the spot
    // below has just its marker switched off.
    hidden.setActive(false);

    spotMarker.setIsActive(false);  // a used spot
    EXPECT_EQ(map.shownMarkers(), std::vector<MinimapMarker*>{&shopMarker});
    // The shop is 3 east and 4 north of the player. Zoom 2 makes that 6 and 8, and the second is
    // negated because y grows downwards on the map.
    const Vec2 onMap = map.toMap(shop.transform().position());
    EXPECT_FLOAT_EQ(onMap.x, 6);
    EXPECT_FLOAT_EQ(onMap.y, -8);  // north is up
}

}  // namespace
}  // namespace bc
