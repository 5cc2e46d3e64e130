// Where the game scene's tables put the guidance the player follows: the
// shared arrow of the park (stage 3) and the stand point the family photo
// is lifted from (stage 14).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "GameSceneFixture.h"
#include "world/ArrowDirection.h"
#include "world/PickObject.h"

namespace {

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
