// How the walking view feels with keys: a character driven by the stick,
// camera-relative, with the orbit camera behind it.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "platform/CharacterMotor.h"
#include "platform/CharacterUserInput.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/OrbitCamera.h"
#include "platform/physics/CapsuleCollider.h"

namespace bc {
namespace {

// Zero along +Z and 90 along +X. The height of `v` plays no part.
float flatYaw(Vec3 v) { return glm::degrees(std::atan2(v.x, v.z)); }
// The smaller angle between two headings, from 0 to 180, without its direction. For 350 and 10:
// 340 + 540 = 880, which leaves 160 after whole turns, and 160 - 180 = -20 gives 20. The 540 keeps
// the sum positive, so `a` may lie at most 540 below `b`.
float angleBetween(float a, float b) {
    float d = std::fmod(a - b + 540.0f, 360.0f) - 180.0f;
    return std::abs(d);
}

// Ties stick, character and camera into a loop: the stick is read relative to the camera's
// transform, the character turns and walks, and the camera follows the head's orientation. The
// tests check that this loop does not swing the view about.
class OrbitFeel : public ::testing::Test {
public:
    Engine engine;
    GameObject& avatar = engine.createObject("Avatar");
    GameObject& head = engine.createObject("LookAt", &avatar);
    GameObject& cameraObject = engine.createObject("mainCamera");
    OrbitCamera& orbit = cameraObject.addComponent<OrbitCamera>();

    void SetUp() override {
        head.transform().setLocalPosition({0, 1.6f, 0});
        avatar.addComponent<CharacterMotor>();
        avatar.addComponent<CharacterUserInput>().cameraTransform = &cameraObject.transform();
        orbit.setDistance(6);
        orbit.setHeight(2.5f);
        orbit.setTarget(&head.transform());
        orbit.setSmartFollowOrientation(&head.transform());
        // One step places the camera before a test takes its first reading of the view.
        engine.step();
    }
    // The way the view looks, flat, in degrees.
    float viewYaw() const { return flatYaw(cameraObject.transform().forward()); }
    // Holds the stick for `seconds`, then lets go; the most the view
    // turned from where it looked before, until `settle` seconds later.
    float hold(Vec2 stick, float seconds, float settle = 0) {
        // Taken before the stick moves, so the result is the largest turn away from the starting
        // view at any frame, not the turn left over at the end.
        const float before = viewYaw();
        float most = 0;
        engine.input().setStick(stick);
        // Adding a half rounds to the nearest frame, so that 0.1 s gives 6 frames even if the
        // product falls slightly below 6.
        for (int f = 0; f < static_cast<int>(seconds * 60 + 0.5f); ++f) {
            engine.step();
            most = std::max(most, angleBetween(viewYaw(), before));
        }
        // Letting go comes before the settling frames: a view that goes on turning after the key
        // is up still counts.
        engine.input().setStick({0, 0});
        for (int f = 0; f < static_cast<int>(settle * 60 + 0.5f); ++f) {
            engine.step();
            most = std::max(most, angleBetween(viewYaw(), before));
        }
        return most;
    }
};

// A short press of one or two keys, given as the stick position they stand for.
struct Tap {
    const char* keys;
    Vec2 stick;
    float seconds;
};
void PrintTo(const Tap& t, std::ostream* os) { *os << t.keys; }

class OrbitKeyTap : public OrbitFeel, public ::testing::WithParamInterface<Tap> {};

TEST_P(OrbitKeyTap, TurnsTheViewByAtMost15Degrees) {
    const Vec3 start = avatar.transform().position();
    // Three seconds of settling show the whole effect of the tap, not just the part during the
    // press.
    const float turned = hold(GetParam().stick, GetParam().seconds, 3);
    // Without this check a character that never moved would pass the limit on turning.
    EXPECT_GT(glm::length(avatar.transform().position() - start), 0.05f) << "the tap moved the character";
    EXPECT_LE(turned, 15.0f);
}

// Both parts at about 0.707 give a diagonal stick the length 1, the same as a single key.
const float kDiagonal = std::sqrt(0.5f);
INSTANTIATE_TEST_SUITE_P(Keys, OrbitKeyTap,
                         ::testing::Values(Tap{"A", {-1, 0}, 0.1f}, Tap{"D", {1, 0}, 0.1f}, Tap{"S", {0, -1}, 0.1f},
                                           Tap{"WA", {-kDiagonal, kDiagonal}, 0.1f},
                                           Tap{"WD", {kDiagonal, kDiagonal}, 0.2f},
                                           Tap{"SD", {kDiagonal, -kDiagonal}, 0.2f}),
                         [](const ::testing::TestParamInfo<Tap>& info) { return std::string(info.param.keys); });

TEST_F(OrbitFeel, TurningBackNeverFlipsTheView) {
    const float ahead = viewYaw();
    // Two seconds straight ahead bring the camera into its following position before the character
    // turns round.
    hold({0, 1}, 2);
    const float turned = hold({0, -1}, 3);
    EXPECT_LE(turned, 5.0f) << "walking back towards the camera";
    // Measured from the camera's position, not its view direction, so a camera that swung round to
    // the other side would be noticed.
    Vec3 toCharacter = head.transform().position() - cameraObject.transform().position();
    EXPECT_LE(angleBetween(flatYaw(toCharacter), ahead), 5.0f) << "the camera stays on its side";
    EXPECT_GT(angleBetween(flatYaw(avatar.transform().forward()), ahead), 170.0f) << "the character faces it";
    // The set arm is 6.5 long. A camera that stayed where it was would be walked up to, and this
    // distance would shrink.
    EXPECT_GT(glm::length(toCharacter), 5.0f) << "and it backs away as the character comes";
}

TEST_F(OrbitFeel, WalkingSidewaysKeepsTheViewAndTheLine) {
    const float ahead = viewYaw();
    const Vec3 start = avatar.transform().position();
    hold({-1, 0}, 4);
    EXPECT_LE(angleBetween(viewYaw(), ahead), 3.0f);
    const Vec3 went = avatar.transform().position() - start;
    EXPECT_GT(glm::length(went), 6.0f);
    // Headings grow towards +X, so left of the view is `ahead` - 90. If the view turned with the
    // character, the stick's left would turn too and the path would bend.
    EXPECT_LE(angleBetween(flatYaw(went), ahead - 90), 3.0f) << "a straight line to the left, no circle";
}

TEST_F(OrbitFeel, WalkingOnASlantTurnsTheViewAtAFollowableRate) {
    engine.input().setStick({-kDiagonal, kDiagonal});
    std::vector<float> yaws;
    for (int f = 0; f < 240; ++f) {
        engine.step();
        yaws.push_back(orbit.yaw());
    }
    float fastest = 0;
    // The change from one frame to the next times 60 gives degrees per second. Comparing
    // neighbouring frames catches a single jerk that an average would hide.
    for (std::size_t i = 1; i < yaws.size(); ++i) fastest = std::max(fastest, angleBetween(yaws[i], yaws[i - 1]) * 60);
    EXPECT_LE(fastest, orbit.turnRate() + 0.5f);
    // The limit above would also hold for a view that never turned, so this asks for a real turn
    // within the four seconds.
    EXPECT_GT(angleBetween(yaws.back(), yaws.front()), 90.0f) << "it comes round as the character bears left";
}

TEST_F(OrbitFeel, DragOrbitsTheViewRoundTheCharacter) {
    const Vec3 look = head.transform().position();
    const float armBefore = glm::length(cameraObject.transform().position() - look);
    const float before = viewYaw();
    // A look of 40 is expected to turn the view by 40 degrees. The second that follows gives it
    // time to arrive.
    engine.input().addLook({40, 0});
    engine.runFrames(60);
    EXPECT_NEAR(angleBetween(viewYaw(), before), 40.0f, 1.0f);
    EXPECT_NEAR(glm::length(cameraObject.transform().position() - look), armBefore, 0.01f) << "round the character";

    // Walking straight on afterwards keeps the new view: the stick is relative to it.
    const Vec3 start = avatar.transform().position();
    hold({0, 1}, 2);
    // The stick points straight ahead, so the walk has to follow the dragged view and not the
    // heading from before the drag.
    EXPECT_LE(angleBetween(flatYaw(avatar.transform().position() - start), before + 40), 3.0f);
    EXPECT_LE(angleBetween(viewYaw(), before + 40), 3.0f);
}

TEST_F(OrbitFeel, TiltAndZoomStayWithinLimits) {
    const Vec3 look = head.transform().position();
    // The camera's elevation above the head in degrees. The set position, 2.5 up and 6 back, is
    // about 22.6.
    auto tilt = [&] {
        const Vec3 arm = cameraObject.transform().position() - look;
        return glm::degrees(std::atan2(arm.y, std::hypot(arm.x, arm.z)));
    };
    auto arm = [&] { return glm::length(cameraObject.transform().position() - look); };
    // The arm's set length, 6.5. The zoom limits are factors of it.
    const float setArm = std::hypot(6.0f, 2.5f);
    // Far more than the range allows, in both directions, so that what is measured is the limit
    // itself.
    engine.input().addLook({0, 200});
    engine.runFrames(90);
    EXPECT_NEAR(tilt(), 70, 0.5f);
    engine.input().addLook({0, -400});
    engine.runFrames(90);
    EXPECT_NEAR(tilt(), 5, 0.5f);

    engine.input().addZoom(50);
    engine.runFrames(90);
    EXPECT_NEAR(arm(), setArm * OrbitCamera::kNearestZoom, 0.02f);
    // As large as the zoom in before it. If the part beyond the near limit had been stored, this
    // would merely cancel it and never reach the far one.
    engine.input().addZoom(-50);
    engine.runFrames(90);
    EXPECT_NEAR(arm(), setArm * OrbitCamera::kFarthestZoom, 0.02f);
}

TEST_F(OrbitFeel, WhoItLooksThroughIsListed) {
    GameObject& partner = engine.createObject("Partner");
    partner.addComponent<CharacterMotor>();
    auto& body = partner.addComponent<CapsuleCollider>();
    // The arm rises from 1.6 at the head to 4.1 at the camera and is at about 2.4 where the
    // partner stands, 2 m back. A body 4 m tall reaches well above that.
    body.setRadius(0.4f);
    body.setHeight(4);
    body.setCenter({0, 2, 0});
    const Vec3 behind = avatar.transform().position() - avatar.transform().forward() * 2.0f;
    partner.transform().setPosition(behind);
    engine.step();
    ASSERT_EQ(orbit.lookedThrough().size(), 1u);
    // The list holds the object with the motor, not its collider.
    EXPECT_EQ(orbit.lookedThrough()[0], &partner);

    // Three metres aside is far outside the capsule's radius of 0.4. One step later the list must
    // be empty, so it is made afresh and does not pile up.
    partner.transform().setPosition(behind + Vec3(3, 0, 0));
    engine.step();
    EXPECT_TRUE(orbit.lookedThrough().empty());
}

}  // namespace
}  // namespace bc
