// The bystanders of the park (stage 3) as the game scene places them: the old
// man strolls to the pond bench and sits, his dog trails him, the ice-cream
// van drives to its stop and the child at the stop sits down as it arrives.
#include <gtest/gtest.h>

#include "GameSceneFixture.h"
#include "platform/Animator.h"

namespace {

class Bystanders : public content_test::GameSceneTest {
protected:
    void SetUp() override {
        tutorialSeen();
        ASSERT_TRUE(loadStage(3));
        gm().StartFunction();
        engine.step();
        gm().StartOk();
    }
    bc::Vec3 at(const std::string& name) { return object(name)->transform().position(); }
    float apart(const std::string& a, const std::string& b) {
        bc::Vec3 d = at(a) - at(b);
        return glm::length(bc::Vec2(d.x, d.z));
    }
    bool animBool(const std::string& name, const std::string& parameter) {
        auto* animator = object(name)->getComponent<bc::Animator>();
        return animator && animator->getBool(parameter);
    }
};

TEST_F(Bystanders, WalkAndDriveToTheirPlacesAndSitDown) {
    const float manToBench = apart("the old man", "the pond bench");
    const float vanToStop = apart("the ice-cream van", "the van stop");
    ASSERT_GT(manToBench, 10);
    ASSERT_GT(vanToStop, 10);

    runSeconds(20);  // on their way while the family drives over
    EXPECT_LT(apart("the old man", "the pond bench"), manToBench - 4);
    EXPECT_TRUE(animBool("the old man", "walk"));
    EXPECT_LT(apart("his dog", "the old man"), 4.0f) << "the dog keeps up";
    EXPECT_LT(apart("the ice-cream van", "the van stop"), vanToStop - 10);
    EXPECT_FALSE(animBool("the child at the van stop", "sit1"));

    runSeconds(60);
    EXPECT_LT(apart("the old man", "the pond bench"), 1.0f);
    EXPECT_TRUE(animBool("the old man", "sit")) << "the bench's sensor seats him";
    EXPECT_FALSE(animBool("the old man", "walk"));
    EXPECT_LT(apart("his dog", "the old man"), 4.0f);
    EXPECT_LT(apart("the ice-cream van", "the van stop"), 1.0f);
    EXPECT_TRUE(animBool("the child at the van stop", "sit1")) << "the van has arrived";
    EXPECT_LT(apart("the child at the van stop", "the van stop bench"), 0.01f);
}

}  // namespace
