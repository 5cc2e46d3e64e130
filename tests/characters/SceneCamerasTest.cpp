// The scene's camera rigs: their motion per second of game time, holding
// still while the game is paused, and the rig that copies a pose.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "characters/CameraMotion.h"
#include "characters/CarBehind.h"
#include "characters/Cameraaa.h"
#include "characters/RotationCamera.h"
#include "characters/cameWork.h"
#include "characters/sheCuts.h"
#include "characters/videoCamera.h"
#include "platform/Engine.h"
#include "platform/Heading.h"

namespace {

void expectNearCamera(bc::Vec3 actual, bc::Vec3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Degrees between the object's facing and the way to `point`.
float aimError(const bc::Transform& t, bc::Vec3 point) {
    // Rounding can push the dot product of two unit vectors slightly past 1, where acos gives NaN;
    // the clamp prevents that. The point must differ from the object's position, or there is no
    // direction to normalize.
    return glm::degrees(std::acos(std::clamp(glm::dot(t.forward(), glm::normalize(point - t.position())), -1.0f, 1.0f)));
}

class SceneCameras : public ::testing::Test {
protected:
    // Camera and subject are at the same height, 10 m apart along Z. The distances and angles in
    // the tests below start from this layout unless a test moves the subject.
    SceneCameras() {
        subject = &engine.createObject("subject");
        subject->transform().setPosition({0, 1, 0});
        rig = &engine.createObject("camera");
        rig->transform().setPosition({0, 1, -10});
    }
    void runSeconds(double seconds) {
        // Rounds to whole frames at 60 per second: 1.5 s gives 90 steps.
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i) engine.step();
    }
    bc::Vec3 at() const { return rig->transform().position(); }
    bc::Vec3 subjectAt() const { return subject->transform().position(); }

    bc::Engine engine;
    bc::GameObject* subject = nullptr;
    bc::GameObject* rig = nullptr;
};

TEST_F(SceneCameras, CameraaaOrbitsItsTargetAtTwentyDegreesASecond) {
    rig->addComponent<Cameraaa>().Target = &subject->transform();
    // The orbit turns the facing along with the position, so the camera has to be aimed at the
    // subject beforehand to be still aimed afterwards.
    rig->transform().lookAt(subjectAt());
    runSeconds(1.5);
    // From -Z, 30 degrees round clockwise seen from above, still 10 m out.
    EXPECT_NEAR(distance(at(), subjectAt()), 10.0f, 1e-3f);
    bc::Vec3 out = at() - subjectAt();
    // The angle of the offset starts at 180 degrees. 20 degrees a second for 1.5 s adds 30, and
    // 210 is the same as -150.
    EXPECT_NEAR(glm::degrees(std::atan2(out.x, out.z)), -150.0f, 0.1f);
    EXPECT_LT(aimError(rig->transform(), subjectAt()), 0.1f) << "turned with the orbit, it still faces the point";
}

TEST_F(SceneCameras, CameWorkCreepsTowardsItsSubjectWithoutDrifting) {
    rig->addComponent<cameWork>().Target = &subject->transform();
    runSeconds(2);
    // From -10 to -9.4 in 2 s is 0.3 m/s. X and height must stay as they were.
    expectNearCamera(at(), {0, 1, -9.4f}, 1e-3f);
    EXPECT_LT(aimError(rig->transform(), subjectAt()), 0.1f);
}

TEST_F(SceneCameras, VideoCameraRisesWhileWatchingItsTarget) {
    rig->addComponent<videoCamera>().target = &subject->transform();
    runSeconds(3);
    // Climbing across its line of sight, 3 m in all, it rides an arc round the subject.
    EXPECT_NEAR(distance(at(), subjectAt()), 10.0f, 0.01f);
    // 3 m along a circle of radius 10 m is an angle of 0.3 rad, so the height is 1 + 10 *
    // sin(0.3), about 3.96 m.
    EXPECT_NEAR(at().y, 1 + 10 * std::sin(0.3f), 0.01f);
    EXPECT_LT(aimError(rig->transform(), subjectAt()), 0.2f);
}

TEST_F(SceneCameras, RotationCameraStartsOffTheCarAndCirclesItAtThirtyDegreesASecond) {
    subject->transform().setPosition({10, 0, 20});
    rig->addComponent<RotationCamera>().playerCar = &subject->transform();
    engine.step();
    // An offset of 3 m along both X and Z gives a ground distance of sqrt(18), about 4.24 m.
    float radius = std::sqrt(18.0f);
    EXPECT_NEAR(glm::length(bc::Vec2(at().x - 10, at().z - 20)), radius, 1e-3f);
    EXPECT_NEAR(at().y, 3.0f, 1e-3f);
    runSeconds(3);
    bc::Vec3 out = at() - subjectAt();
    EXPECT_NEAR(glm::length(bc::Vec2(out.x, out.z)), radius, 1e-3f) << "the start offset sets the distance";
    EXPECT_NEAR(out.y, 3.0f, 1e-3f);
    float heading = glm::degrees(std::atan2(out.x, out.z));
    // The start offset of -3, -3 lies at -135 degrees. The first step already turns the rig, so 3
    // s and one frame make 90.5 degrees. The remainder keeps the difference within 180 degrees
    // either way, wherever atan2 wraps.
    EXPECT_NEAR(std::remainder(heading - (-135.0f), 360.0f), 30.0f * (3 + 1.0f / 60), 0.5f);
    EXPECT_LT(aimError(rig->transform(), subjectAt()), 0.1f);
}

// The rig stands roughly 3 m from the origin on each ground axis when the car jumps to x = 30.
// That leaves it about 33 m away, and it must keep this distance; a rig that travelled along would
// be back at 4.24 m.
TEST_F(SceneCameras, RotationCameraKeepsAimingAtAMovingCarWithoutTravellingWithIt) {
    rig->addComponent<RotationCamera>().playerCar = &subject->transform();
    engine.step();
    subject->transform().setPosition({30, 0, 0});
    auto ground = [this] { return glm::length(bc::Vec2(at().x - 30, at().z)); };
    float away = ground();
    runSeconds(1);
    EXPECT_LT(aimError(rig->transform(), subjectAt()), 0.1f);
    EXPECT_NEAR(ground(), away, 1e-2f) << "it circles the car's new spot from where it was left";
    EXPECT_GT(ground(), 30.0f);
}

// Time is stopped before the first step, so the copied pose cannot depend on elapsed time.
TEST_F(SceneCameras, CarBehindCopiesThePoseAlsoWhilePaused) {
    rig->addComponent<CarBehind>().player = subject;
    engine.setTimeScale(0);
    subject->transform().setPosition({4, 5, 6});
    subject->transform().setEulerAngles({0, 75, 0});
    engine.step();
    expectNearCamera(at(), {4, 5, 6});
    EXPECT_NEAR(bc::headingDegrees(rig->transform().rotation()), 75.0f, 1e-3f);
}

TEST_F(SceneCameras, SheCutsAimsOnceWhenFirstShown) {
    subject->transform().setPosition({10, 1, 0});
    // Hidden before the component is added, so that it has no chance to start while active.
    rig->setActive(false);
    rig->addComponent<sheCuts>().Target = &subject->transform();
    engine.step();
    EXPECT_GT(aimError(rig->transform(), subjectAt()), 1.0f) << "hidden, it has not started";
    rig->setActive(true);
    engine.step();
    EXPECT_LT(aimError(rig->transform(), subjectAt()), 0.01f);
    subject->transform().setPosition({-20, 1, 0});
    runSeconds(1);
    // The rig still faces the old spot at 45 degrees, while the subject is now at about -63, so
    // the error is some 108 degrees.
    EXPECT_GT(aimError(rig->transform(), subjectAt()), 30.0f) << "it does not follow afterwards";
}

struct PausedCase {
    const char* name;
    std::function<void(bc::GameObject& rig, bc::Transform& subject)> attach;
};

class PausedCamera : public SceneCameras, public ::testing::WithParamInterface<PausedCase> {};

TEST_P(PausedCamera, HoldsStillAtTimeScaleZero) {
    rig->transform().lookAt(subjectAt());
    GetParam().attach(*rig, subject->transform());
    // `before` is taken after this step, because the jump to the starting place would otherwise
    // look like movement during the pause.
    engine.step();  // starts (RotationCamera places itself)
    engine.setTimeScale(0);
    bc::Vec3 before = at();
    bc::Quat facing = rig->transform().rotation();
    runSeconds(2);
    expectNearCamera(at(), before);
    // A quaternion and its negative describe the same rotation, so the sign of the dot product is
    // dropped.
    EXPECT_NEAR(std::abs(glm::dot(rig->transform().rotation(), facing)), 1.0f, 1e-5f);
    engine.setTimeScale(1);
    runSeconds(0.5);
    // The slowest rig, cameWork, covers 0.15 m in half a second at 0.3 m/s, which is still above
    // the limit.
    EXPECT_GT(distance(at(), before), 0.1f) << "and moves again once time runs";
}

INSTANTIATE_TEST_SUITE_P(
    Rigs, PausedCamera,
    ::testing::Values(
        PausedCase{"Cameraaa", [](bc::GameObject& r, bc::Transform& s) { r.addComponent<Cameraaa>().Target = &s; }},
        PausedCase{"cameWork", [](bc::GameObject& r, bc::Transform& s) { r.addComponent<cameWork>().Target = &s; }},
        PausedCase{"videoCamera", [](bc::GameObject& r, bc::Transform& s) { r.addComponent<videoCamera>().target = &s; }},
        PausedCase{"RotationCamera",
                   [](bc::GameObject& r, bc::Transform& s) { r.addComponent<RotationCamera>().playerCar = &s; }}),
    [](const auto& info) { return std::string(info.param.name); });

// The offset from the centre is (0, 2, 5). A turn of 90 degrees carries +Z to +X and keeps the
// height, giving (5, 2, 0) and so the position (6, 2, -5). The heading goes from 0 to 90 by the
// same turn.
TEST(CameraMotion, OrbitTurnsThePositionAndTheFacingTogether) {
    bc::Engine engine;
    bc::GameObject& o = engine.createObject("o");
    o.transform().setPosition({1, 2, 0});
    orbitAbout(o.transform(), {1, 0, -5}, 90);
    expectNearCamera(o.transform().position(), {6, 2, -5});
    EXPECT_NEAR(bc::headingDegrees(o.transform().rotation()), 90.0f, 1e-3f);
}

}  // namespace
