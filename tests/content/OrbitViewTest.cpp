// The walking view of the game scene: the orbit camera behind the steered
// character as a player sees it once a stage is under way.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "GameSceneFixture.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/ColliderShape.h"
#include "platform/MeshRenderer.h"
#include "platform/OrbitCamera.h"

namespace {

constexpr float kHalfViewDegrees = 30;  // the window's vertical field of view is 60 degrees
constexpr float kWallHeight = 3;        // the houses' walls

struct WalkingView {
    const char* stage;
    int level;
    bc::GameObject* (*steered)(GameManager&);
};
void PrintTo(const WalkingView& v, std::ostream* os) { *os << v.stage; }

class OrbitView : public content_test::GameSceneTest, public ::testing::WithParamInterface<WalkingView> {
protected:
    // The stage started and played for a moment.
    bc::OrbitCamera& start() {
        tutorialSeen();
        EXPECT_TRUE(loadStage(GetParam().level)) << lastLog();
        gm().StartFunction();
        engine.step();
        gm().StartOk();
        runSeconds(1);
        return *gm().mainCamera->getComponent<bc::OrbitCamera>();
    }
    // Then the steered character turned to `heading` (degrees) and the
    // camera taken up afresh behind it, as the scripts do after placing
    // someone (a character turning on the spot does not swing the view).
    void turnTo(bc::OrbitCamera& orbit, float heading) {
        orbit.target()->gameObject().parent()->transform().setRotation(bc::quatFromEuler({0, heading, 0}));
        orbit.setEnabled(false);
        orbit.setEnabled(true);
        runSeconds(3);
    }
    // Both start by house A's front wall; turned north-west they walk back
    // into the garden and the camera comes round over the open lawn.
    bc::OrbitCamera& play() {
        bc::OrbitCamera& orbit = start();
        turnTo(orbit, 315);
        return orbit;
    }

    // The name of a house wall drawn between the two points, or "".
    std::string wallBetween(const bc::Vec3& from, const bc::Vec3& to) {
        const bc::Vec3 line = to - from;
        for (bc::MeshRenderer* look : engine.findObjectsOfType<bc::MeshRenderer>()) {
            const std::string& name = look->gameObject().name();
            if (name.find("wall") == std::string::npos || look->shape() != bc::MeshRenderer::Shape::Box) continue;
            const bc::Transform& t = look->transform();
            const auto box = bc::ColliderShape::box(t.position(), t.rotation(), glm::abs(t.lossyScale()) * 0.5f);
            float at = 0;
            bc::Vec3 normal;
            if (bc::rayHitsShape(box, from, glm::normalize(line), glm::length(line), &at, &normal)) return name;
        }
        return "";
    }
};

TEST_P(OrbitView, FollowsTheSteeredCharacterFromAComfortableDistance) {
    bc::OrbitCamera& orbit = play();
    ASSERT_TRUE(gm().mainCamera->activeInHierarchy());
    bc::Transform* look = orbit.target();
    ASSERT_NE(look, nullptr);
    bc::GameObject& steered = *look->gameObject().parent();
    EXPECT_EQ(&steered, GetParam().steered(gm()));
    EXPECT_EQ(look, &steered.child(2)->transform()) << "the camera looks at the character's look-at point";
    EXPECT_EQ(orbit.smartFollowOrientation(), look) << "and turns with it";

    const bc::Vec3 eye = gm().mainCamera->transform().position();
    const bc::Vec3 feet = steered.transform().position();
    bc::Vec3 toCharacter = look->position() - eye;
    bc::Vec3 flat{toCharacter.x, 0, toCharacter.z};
    bc::Vec3 heading = steered.transform().forward();
    heading.y = 0;
    EXPECT_GT(glm::dot(glm::normalize(flat), glm::normalize(heading)), 0.95f) << "the camera is behind the character";

    const float distance = glm::length(toCharacter);
    EXPECT_GE(distance, 5.0f) << "not on the character's heels";
    EXPECT_LE(distance, 9.0f) << "not so far that the character is lost";
    const float height = steered.getComponent<bc::CapsuleCollider>()->height();
    const float share = glm::degrees(2 * std::atan(height / 2 / distance)) / (2 * kHalfViewDegrees);
    EXPECT_LE(share, 0.3f) << "the character takes a modest part of the picture";
    const float pitch = glm::degrees(std::atan2(-toCharacter.y, glm::length(flat)));
    EXPECT_GT(pitch, 10.0f) << "it looks down on the way";
    EXPECT_LT(pitch, kHalfViewDegrees - 5) << "the horizon, the way ahead, is in the picture";
    EXPECT_GT(eye.y - feet.y, kWallHeight) << "it looks over the walls the character walks along";
}

// With its back to a wall (as at the start, or turned so that the camera
// comes round into house A's corner) the character stays in sight.
TEST_P(OrbitView, NoWallStandsBetweenTheCameraAndTheCharacter) {
    bc::OrbitCamera& orbit = start();
    auto inSight = [&](const char* moment) {
        const bc::Vec3 eye = gm().mainCamera->transform().position();
        const bc::Vec3 look = orbit.target()->position();
        EXPECT_EQ(wallBetween(look, eye), "") << moment;
        EXPECT_GE(glm::length(eye - look), 0.8f - 1e-3f) << moment << ": not inside the character";
    };
    inSight("at the start");
    turnTo(orbit, 135);
    inSight("turned south-east");
}

INSTANTIATE_TEST_SUITE_P(Stages, OrbitView,
                         ::testing::Values(WalkingView{"Stage0TheChild", 0, [](GameManager& d) { return d.child; }},
                                           WalkingView{"Stage2ThePlayerAvatar", 2,
                                                       [](GameManager& d) { return d.woman1[d.pno]; }}),
                         [](const ::testing::TestParamInfo<WalkingView>& info) { return std::string(info.param.stage); });

}  // namespace
