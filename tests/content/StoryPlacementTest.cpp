// The story's scripts in the real game scene: the home tasks wired to the
// scene's objects, the dealer's script, the garden-path band, and every
// story button and touch bound to an operation that exists.
#include <cmath>

#include "GameSceneFixture.h"
#include "director/ScriptLinks.h"
#include "platform/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/MeshRenderer.h"
#include "platform/TouchSelection.h"
#include "story/BoarderHandle.h"
#include "story/TalkforHouse.h"

namespace content_test {
namespace {

class StoryPlacement : public GameSceneTest {
protected:
    // Both lookups are dereferenced unchecked, so a stage has to be loaded first and the scene has
    // to keep an object "HomeTasks" that carries the script.
    BoarderHandle& tasks() { return *object("HomeTasks")->getComponent<BoarderHandle>(); }
    // Compares surfaces by the colour of the first renderer on the object or below it, so two
    // objects match when their colours do, whether or not they share a material.
    bc::Color surface(bc::GameObject* o) { return o->getComponentInChildren<bc::MeshRenderer>(true)->material()->color(); }
    void play() {
        gm().StartFunction();
        engine.step();
        gm().StartOk();
    }
};

TEST_F(StoryPlacement, TheHomeTasksReachTheStagesObjects) {
    ASSERT_TRUE(loadStage(1)) << lastLog();
    BoarderHandle& h = tasks();
    EXPECT_EQ(h.GM, &gm());
    ASSERT_EQ(h.levelObjCount.size(), 15u);
    EXPECT_EQ(h.levelObjCount[1], 4);
    ASSERT_EQ(h.box.size(), 5u);
    ASSERT_EQ(h.models.size(), 5u);
    // The two lists are shifted by one: models[0] is level2Obj[1] and models[4] is level2Obj[5].
    for (int k = 0; k < 5; ++k) EXPECT_EQ(h.models[k], gm().level2Obj[k + 1]);
    ASSERT_EQ(h.model.size(), 5u);
    // Stops at 3 because the fifth entry hangs under another stage's root, checked next.
    for (int k = 0; k < 4; ++k) EXPECT_EQ(h.model[k]->parent(), gm().level2Obj[12]);
    EXPECT_EQ(h.model[4]->parent(), gm().levels[3]->child(5)) << "B's second bench in the paint set";
    EXPECT_EQ(h.modelColors.size(), 5u);
    EXPECT_EQ(h.textureColor.size(), 5u);
    EXPECT_EQ(h.textures.size(), 3u);
    EXPECT_EQ(h.waterBucket, gm().levels[9]->child(2));
    ASSERT_NE(h.editPanel, nullptr);
    EXPECT_FALSE(h.editPanel->child(0)->activeSelf()) << "the notice";
}

TEST_F(StoryPlacement, OnStage7TheConfirmedColourDressesTheNewHomesFurniture) {
    ASSERT_TRUE(loadStage(7)) << lastLog();
    play();
    // A known balance, so that the price taken by the OK shows as 100 - 10 = 90.
    gm().Score = 100;
    BoarderHandle& h = tasks();
    bc::GameObject* sofa = h.model[0];
    ASSERT_TRUE(sofa->getComponent<bc::TouchSelection>()->select()) << "the tap on the sofa";
    EXPECT_TRUE(h.editPanel->activeInHierarchy());
    ASSERT_TRUE(press("swatch 1"));
    // Model 0 takes its colours from modelColors[0], and "swatch 1" picks index 1 there. The score
    // is checked only after the OK.
    EXPECT_EQ(surface(sofa), h.modelColors[0].colors[1]) << "the preview";
    ASSERT_TRUE(press("editPanel OK"));
    EXPECT_EQ(gm().Score, 90);
    EXPECT_FALSE(h.editPanel->activeSelf());
    EXPECT_EQ(surface(object("new sofa")), h.modelColors[0].colors[1]);
    // The armchair has its own colour choice, so confirming the sofa must not dress it as well.
    EXPECT_NE(surface(object("new armchair")), h.modelColors[0].colors[1]);
    EXPECT_TRUE(h.model[1]->getComponent<bc::BoxCollider>()->enabled()) << "the armchair is next";
}

TEST_F(StoryPlacement, PaintingTheBenchLeavesTheOtherWoodAlone) {
    ASSERT_TRUE(loadStage(3)) << lastLog();
    BoarderHandle& h = tasks();
    // Read before painting; if the two benches shared one material, the colour set below would
    // turn up here too.
    const bc::Color porch = surface(object("A's porch bench"));
    h.SelectModel(4);
    h.SetTexture(2);
    EXPECT_EQ(surface(h.model[4]), h.modelColors[4].colors[2]);
    EXPECT_EQ(surface(object("A's porch bench")), porch);
}

// "My bank card isn't in the wallet... maybe by the bed?": the card lies on
// the bedside table the search sends the player to, not in the air over it.
TEST_F(StoryPlacement, TheBankCardLiesOnTheBedsideTableByTheSearchsLastSpot) {
    ASSERT_TRUE(loadStage(10)) << lastLog();
    const bc::GameObject* card = object("the bank card");
    const bc::GameObject* table = object("the bedside table");
    ASSERT_TRUE(card && table);
    const bc::Vec3 c = card->transform().position(), cs = card->transform().lossyScale();
    const bc::Vec3 t = table->transform().position(), ts = table->transform().lossyScale();
    EXPECT_NEAR(c.y - cs.y / 2, t.y + ts.y / 2, 0.01f) << "on the table's top";
    EXPECT_LT(std::abs(c.x - t.x) + cs.x / 2, ts.x / 2);
    EXPECT_LT(std::abs(c.z - t.z) + cs.z / 2, ts.z / 2);
    const bc::GameObject* spot = gm().levels[10]->child(0)->child(1);
    EXPECT_EQ(spot->name(), "D's bedroom, before the bedside table");
    const bc::Vec3 s = spot->transform().position();
    EXPECT_LT(std::hypot(s.x - c.x, s.z - c.z), 1.5f) << "within reach of where the card is found";
}

TEST_F(StoryPlacement, TheDealersScriptHoldsHisAnimatorAndSetsThePhonePoseWhenItWakes) {
    for (int stage : {3, 8, 11}) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        ASSERT_TRUE(loadStage(stage)) << lastLog();
        engine.step();
        bc::Animator* own = gm().Dealer->getComponent<bc::Animator>();
        EXPECT_EQ(animatorHeldBy(gm().Dealer, "Dealer"), own);
        // Stage 3 and 11 wake the script, stage 8 only phones through it; on
        // stage 11 the waking undoes the phoning a frame later.
        EXPECT_EQ(own->getBool("call"), stage != 11);
    }
}

TEST_F(StoryPlacement, TheGardenPathBandOfStage4TalksThroughTheDirector) {
    ASSERT_TRUE(loadStage(4)) << lastLog();
    // Stage 4's root must keep the band as its third child, since it is found by index and not by
    // name.
    auto* band = gm().levels[4]->child(2)->getComponent<TalkforHouse>();
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(band->GM, &gm());
    EXPECT_TRUE(band->enabled());
}

// Every call of the tables is bound (a missing one refuses the scene).
TEST_F(StoryPlacement, EveryStageBuildsWithEveryCallBound) {
    for (int stage = 0; stage < 15; ++stage) EXPECT_TRUE(loadStage(stage)) << "stage " << stage << ": " << lastLog();
}

}  // namespace
}  // namespace content_test
