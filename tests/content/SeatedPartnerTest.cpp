// Stage 13 in the real game scene: after the tour the armchair seats the
// partner, whose follower the garden stop had switched on; once seated he
// stays in the chair wherever the player avatar goes.
#include <gtest/gtest.h>

#include <string>

#include "GameSceneFixture.h"
#include "platform/Animator.h"

namespace content_test {
namespace {

class SeatedPartner : public GameSceneTest {
protected:
    bc::GameObject* currentGoal() {
        bc::GameObject* list = gm().levels[13]->child(0);
        for (int i = 0; i < list->childCount(); ++i) {
            bc::GameObject* g = list->child(i);
            if (g->activeSelf() && !g->isDestroyed()) return g;
        }
        return nullptr;
    }
    // The stick walks the dealer into the goal; true once its stop is over.
    bool walkDealerInto(bc::GameObject* goal) {
        gm().Dealer->transform().setPosition(goal->transform().position());
        return runUntil([goal] { return goal->isDestroyed(); }, 15);
    }
};

TEST_F(SeatedPartner, StageThirteenArmchairKeepsThePartnerWhileThePlayerWalksAway) {
    tutorialSeen();
    ASSERT_TRUE(loadStage(13)) << lastLog();
    ASSERT_TRUE(runUntil([this] { return gm().instructionPopUp->activeInHierarchy(); }, 30));
    ASSERT_TRUE(press("instruction OK"));
    for (const char* tag : {"-1", "0", "1", "2", "3"}) {
        bc::GameObject* stop = currentGoal();
        ASSERT_NE(stop, nullptr) << tag;
        ASSERT_EQ(stop->tag(), tag);
        ASSERT_TRUE(walkDealerInto(stop)) << "the stop at " << tag << " hands the walk back";
    }
    bc::GameObject* finish = currentGoal();
    ASSERT_NE(finish, nullptr);
    ASSERT_EQ(finish->tag(), "finsh");

    bc::GameObject* partner = gm().partner();
    bc::GameObject* seat = gm().levels[13]->child(1);
    gm().Dealer->transform().setPosition(finish->transform().position());
    ASSERT_TRUE(runUntil([&] { return glm::distance(partner->transform().position(), seat->transform().position()) < 1e-4f; },
                         2))
        << "seated one second after the finish";
    gm().playerAvatar()->transform().setPosition(seat->transform().position() + bc::Vec3(0, 0, -8));
    for (int frame = 0; frame < 4 * 60; ++frame) {
        engine.step();
        ASSERT_LT(glm::distance(partner->transform().position(), seat->transform().position()), 1e-4f)
            << "frame " << frame << ": walked out of the armchair";
    }
    EXPECT_TRUE(partner->getComponent<bc::Animator>()->getBool("sit"));
    EXPECT_FALSE(partner->getComponent<bc::Animator>()->getBool("walk"));
    EXPECT_TRUE(runUntil([this] { return gm().game_Success->activeInHierarchy(); }, 10)) << "the stage ends";
    EXPECT_LT(glm::distance(partner->transform().position(), seat->transform().position()), 1e-4f);
}

}  // namespace
}  // namespace content_test
