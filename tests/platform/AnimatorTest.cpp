/*
 * Exercises the animator as a store of named parameters, layer weights and the last played state,
 * without running a frame. The fixture builds a new engine and animator for each test, so values
 * set in one test cannot reach another.
 */
#include <gtest/gtest.h>

#include "platform/Animator.h"
#include "platform/Engine.h"

namespace bc {
namespace {

class AnimatorTest : public ::testing::Test {
protected:
    Engine engine;
    Animator& anim = engine.createObject("Avatar").addComponent<Animator>();
};

TEST_F(AnimatorTest, ParametersNeverSetReadFalseAndZero) {
    EXPECT_FALSE(anim.getBool("walk"));
    EXPECT_EQ(anim.getFloat("Take"), 0.0f);
    EXPECT_EQ(anim.getInteger("Stage"), 0);
    // getBool gives false both for a parameter set to false and for one that was not set; the
    // empty optional tells the two apart.
    EXPECT_FALSE(anim.parameter("walk").has_value());
}

TEST_F(AnimatorTest, ParametersKeepTheirValuesByExactName) {
    anim.setBool("Idel", true);
    anim.setBool("idle", false);
    anim.setFloat("Take", 0.63f);
    anim.setInteger("Stage", 3);

    EXPECT_TRUE(anim.getBool("Idel"));
    EXPECT_FALSE(anim.getBool("idle"));
    EXPECT_FLOAT_EQ(anim.getFloat("Take"), 0.63f);
    EXPECT_EQ(anim.getInteger("Stage"), 3);
    ASSERT_TRUE(anim.parameter("Idel").has_value());
    EXPECT_EQ(std::get<bool>(*anim.parameter("Idel")), true);

    anim.setBool("Idel", false);
    EXPECT_FALSE(anim.getBool("Idel"));
}

TEST_F(AnimatorTest, TriggerStaysSetUntilReset) {
    anim.setTrigger("Open");
    // A trigger reads back through getBool, like a bool parameter.
    EXPECT_TRUE(anim.getBool("Open"));
    anim.resetTrigger("Open");
    EXPECT_FALSE(anim.getBool("Open"));
}

TEST_F(AnimatorTest, LayerZeroStartsFullAndOthersEmpty) {
    EXPECT_EQ(anim.getLayerWeight(0), 1.0f);
    EXPECT_EQ(anim.getLayerWeight(1), 0.0f);
    // An index below zero reads as weight 0 rather than failing.
    EXPECT_EQ(anim.getLayerWeight(-1), 0.0f);

    anim.setLayerWeight(1, 1.0f);
    anim.setLayerWeight(0, 0.0f);
    EXPECT_EQ(anim.getLayerWeight(1), 1.0f);
    EXPECT_EQ(anim.getLayerWeight(0), 0.0f);
    // Writing to layer 1 is what brings the count to two, layer 0 being there from the start.
    EXPECT_EQ(anim.layerCount(), 2);

    anim.setLayerWeight(3, 0.5f);  // layers up to it are added at 0
    EXPECT_EQ(anim.getLayerWeight(2), 0.0f);
    EXPECT_EQ(anim.getLayerWeight(3), 0.5f);
}

TEST_F(AnimatorTest, PlayRemembersTheStateAndAvatarIsRebound) {
    anim.play("WaterBucket");
    EXPECT_EQ(anim.currentState(), "WaterBucket");
    EXPECT_EQ(anim.playCount(), 1);

    anim.setAvatar(Avatar{"HusbandAvatar"});
    EXPECT_EQ(anim.avatar().name, "HusbandAvatar");
}

}  // namespace
}  // namespace bc
