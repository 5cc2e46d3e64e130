// Where the game scene's tables put the guidance the player follows: the
// shared arrow of the park (stage 3) and the stand point the family photo
// is lifted from (stage 14).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "GameSceneFixture.h"
#include "platform/Camera.h"
#include "world/ArrowDirection.h"
#include "world/PickObject.h"

namespace {

// Where a point lies in a camera's frame: x and y from -1 to 1 (up +y),
// `ahead` its depth in front of the eye.
struct InFrame {
    bc::Vec2 at;
    float ahead;
};
InFrame inFrame(const bc::GameObject& eye, bc::Vec3 point) {
    const auto* camera = eye.getComponent<bc::Camera>();
    const glm::vec4 clip = camera->projectionMatrix(16.0f / 9.0f) * camera->viewMatrix() * glm::vec4(point, 1);
    return {{clip.x / clip.w, clip.y / clip.w}, clip.w};
}

class Guidance : public content_test::GameSceneTest {
protected:
    bc::GameObject* goal(int k) { return gm().stageChild(0)->child(k); }
    void startPlay() {
        gm().StartFunction();
        engine.step();
        gm().StartOk();
    }
};

TEST_F(Guidance, TheParksSharedArrowPointsAtTheFirstGoalFromTheStart) {
    tutorialSeen();
    ASSERT_TRUE(loadStage(3));
    ArrowDirection* arrow = ArrowDirection::instance;
    ASSERT_NE(arrow, nullptr);
    ASSERT_EQ(arrow->target, &goal(0)->transform());
    startPlay();
    runSeconds(0.5);
    bc::Vec3 to = goal(0)->transform().position() - arrow->transform().position();
    bc::Vec3 facing = arrow->transform().forward();
    const float cosine = glm::dot(glm::normalize(bc::Vec2(to.x, to.z)), glm::normalize(bc::Vec2(facing.x, facing.z)));
    const float flatAngle = glm::degrees(std::acos(std::clamp(cosine, -1.0f, 1.0f)));
    EXPECT_LT(flatAngle, 2.0f);
}

TEST_F(Guidance, TheSharedArrowsRigKeepsUpWithTheOrbitCameraInTheSameFrame) {
    tutorialSeen();
    ASSERT_TRUE(loadStage(3));
    startPlay();
    bc::Transform& rig = ArrowDirection::instance->gameObject().parent()->transform();
    const bc::Transform& camera = gm().mainCamera->transform();
    bc::GameObject* player = gm().playerAvatar();
    player->setActive(true);
    float moved = 0;
    for (int frame = 0; frame < 30; ++frame) {
        const bc::Vec3 before = camera.position();
        player->transform().translate({0.3f, 0, 0.2f});  // the camera eases after the avatar
        engine.step();
        moved += glm::length(camera.position() - before);
        EXPECT_LT(glm::length(rig.position() - camera.position()), 1e-4f) << "frame " << frame;
        EXPECT_GT(std::abs(glm::dot(rig.rotation(), camera.rotation())), 0.99999f) << "frame " << frame;
    }
    EXPECT_GT(moved, 1.0f) << "the camera moved";
}

// The park's arrow hangs in the walking camera's frame: ahead of the eye
// and of the walker, near the middle across, over the middle of the frame
// but under the horizon, so it is seen against the ground it points along,
// not in the sky.
TEST_F(Guidance, TheParksArrowHangsInTheWalkingViewUnderTheHorizon) {
    tutorialSeen();
    ASSERT_TRUE(loadStage(3));
    startPlay();
    bc::GameObject* player = gm().playerAvatar();
    bc::GameObject* eye = gm().mainCamera;
    const bc::GameObject& arrow = ArrowDirection::instance->gameObject();
    for (const float turn : {0.0f, 120.0f, 250.0f}) {  // the camera swings round behind the walker
        SCOPED_TRACE(testing::Message() << "walker turned to " << turn);
        player->transform().setRotation(bc::quatFromEuler({0, turn, 0}));
        runSeconds(1.5);
        const bc::Transform& view = eye->transform();
        const bc::Vec3 level = glm::normalize(bc::Vec3(view.forward().x, 0, view.forward().z));
        const float horizon = inFrame(*eye, view.position() + level * 1000.0f).at.y;
        const InFrame seen = inFrame(*eye, arrow.transform().position());
        const bc::Vec3 feet = player->transform().position();
        EXPECT_GT(seen.ahead, 2.0f);
        EXPECT_LT(seen.ahead, inFrame(*eye, feet).ahead) << "between the eye and the walker";
        EXPECT_LT(std::abs(seen.at.x), 0.1f);
        EXPECT_GT(seen.at.y, 0.1f) << "over the middle, clear of the walker";
        EXPECT_LT(seen.at.y, horizon - 0.1f) << "under the horizon";
        EXPECT_LT(arrow.transform().position().y - feet.y, 3.0f) << "at a walker's scale above the ground";
    }
}

TEST_F(Guidance, ThePhotoIsLiftedStandingOnTheFloor) {
    tutorialSeen();
    ASSERT_TRUE(loadStage(14));
    bc::GameObject* spot = nullptr;
    for (bc::GameObject* g : gm().stageChild(0)->children())
        if (g->compareTag("Pick")) spot = g;
    ASSERT_NE(spot, nullptr);
    const float floor = spot->transform().position().y;
    EXPECT_NEAR(spot->child(0)->transform().position().y, floor, 1e-4) << "the stand point";

    startPlay();
    bc::GameObject* player = gm().playerAvatar();
    auto* hands = player->getComponent<PickObject>();
    ASSERT_NE(hands, nullptr);
    hands->Other_Object = spot;  // as entering the spot leaves it
    hands->Pick();
    runSeconds(0.1);
    EXPECT_NEAR(player->transform().position().y, floor, 0.01f);
    const bc::Vec3 facing = player->transform().forward();
    EXPECT_LT(facing.x, -0.99f) << "facing the wall";
}

}  // namespace
