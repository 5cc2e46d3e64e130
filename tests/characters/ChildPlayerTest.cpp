// The child of stage 0: its checkpoints advance the stage's checkpoint
// list, and the final one ends the stage 3.5 s after the child's line.
#include <gtest/gtest.h>

#include "characters/ChildPlayer.h"
#include "director/DirectorFixture.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"

namespace {

using director_test::shown;

// Runs stage 0 with the child as the steered figure and checks what each goal does to the
// checkpoint list, the child and the stage. The constructor only stores a hook; once the hook has
// dressed the stage, a test calls loadStage(0), then startPlay(), and moves the child into the
// goals in list order. Reactions come from stepping the engine, so most checks follow a frame or a
// stretch of simulated time.
class ChildPlayerTest : public director_test::DirectorTest {
protected:
    ChildPlayerTest() {
        beforeStart = [this](GameManager& d) { dressStage0(d); };
    }

    // The child steered with the stick, and a list of two checkpoints, the
    // final one, and the end marker.
    void dressStage0(GameManager& d) {
        bc::GameObject* c = d.child;
        auto& capsule = c->addComponent<bc::CapsuleCollider>();
        // The centre lies at half the height, so the capsule spans 0 to 1.2 m and stands on the
        // child's origin.
        capsule.setRadius(0.2f);
        capsule.setHeight(1.2f);
        capsule.setCenter({0, 0.6f, 0});
        c->addComponent<bc::Animator>();
        c->addComponent<bc::CharacterMotor>();
        c->addComponent<bc::CharacterUserInput>();
        c->addComponent<ChildPlayer>().GM = &d;
        bc::GameObject* panel = d.gameObject().getComponent<CustomCutScene>()->TextPanel;
        engine.createObject("TextPanel label", panel).addComponent<bc::Text>().setText("The ball is on the road! Go and tell Mom.");

        bc::GameObject* list = d.levels[0]->child(0);
        // Detaching shrinks the list, so index 0 is the next old goal on each pass. The old goals
        // are switched off too, because without a parent they would stay live in the scene.
        while (list->childCount() > 0) {
            bc::GameObject* old = list->child(0);
            old->setParent(nullptr);
            old->setActive(false);
        }
        const char* tags[] = {"checkPoint", "checkPoint", "finalCheckPoint"};
        for (int i = 0; i < 3; ++i) {
            bc::GameObject& goal = engine.createObject(std::string(tags[i]) + " " + std::to_string(i), list);
            goal.setTag(tags[i]);
            // The goals stand at x = 100, 110 and 120 with yaws of 0, 30 and 60 degrees. The
            // placement test relies on the last one: (120, 0, 50) facing 60.
            goal.transform().setPosition({100.0f + 10 * i, 0, 50});
            goal.transform().setEulerAngles({0, 30.0f * i, 0});
            auto& volume = goal.addComponent<bc::SphereCollider>();
            volume.setRadius(0.75f);
            volume.setTrigger(true);
            // One goal is live at a time; the others must be revealed by the goal before them.
            goal.setActive(i == 0);
            goals.push_back(&goal);
        }
        engine.createObject("end marker", list).setActive(false);
    }

    // The default offset puts the child 0.3 m from the centre of a volume of 0.75 m radius, well
    // inside it.
    void walkInto(bc::GameObject* goal, bc::Vec3 offset = {0.3f, 0, 0}) {
        gm().child->transform().setPosition(goal->transform().position() + offset);
        // The physics step sees it at the next fixed step.
        engine.runFrames(2);
    }
    bc::GameObject* list() { return gm().levels[0]->child(0); }
    bc::GameObject* textPanel() { return gm().gameObject().getComponent<CustomCutScene>()->TextPanel; }
    bc::Animator* childAnimator() { return gm().child->getComponent<bc::Animator>(); }

    std::vector<bc::GameObject*> goals;
};

TEST_F(ChildPlayerTest, CheckpointsAdvanceTheStageChecklistOneByOne) {
    loadStage(0);
    startPlay();
    ASSERT_TRUE(shown(gm().child));
    walkInto(goals[0]);
    EXPECT_TRUE(goals[0]->isDestroyed());
    // The consumed goal has left the list, so the next one has moved up to index 0.
    EXPECT_EQ(list()->child(0), goals[1]);
    EXPECT_TRUE(shown(goals[1]));
    EXPECT_FALSE(shown(goals[2]));
    walkInto(goals[1]);
    EXPECT_TRUE(goals[1]->isDestroyed());
    EXPECT_EQ(list()->child(0), goals[2]);
    EXPECT_TRUE(shown(goals[2]));
    EXPECT_FALSE(list()->child(1)->activeSelf()) << "the end marker waits";
}

TEST_F(ChildPlayerTest, FinalCheckpointPlacesAndStopsTheChildThenTalkingEndsTheStage) {
    loadStage(0);
    startPlay();
    walkInto(goals[0]);
    walkInto(goals[1]);
    ASSERT_TRUE(shown(gm().joystick));
    // The child starts 0.4 m off the goal's centre, so ending exactly on it shows that the
    // reaction placed it. walkInto() is not used because its two frames could run past the frame
    // to be checked.
    gm().child->transform().setPosition(goals[2]->transform().position() + bc::Vec3(0.4f, 0, 0));
    // Step until the goal reacts, then check what that frame did.
    for (int i = 0; i < 3 && !goals[2]->isPendingDestroy() && !goals[2]->isDestroyed(); ++i) engine.step();
    ASSERT_TRUE(goals[2]->isDestroyed() || goals[2]->isPendingDestroy());
    EXPECT_FALSE(shown(gm().pausebutton)) << "GUIOF";
    EXPECT_FALSE(shown(gm().map));
    EXPECT_NEAR(distance(gm().child->transform().position(), bc::Vec3(120, 0, 50)), 0.0f, 1e-4f);
    EXPECT_NEAR(gm().child->transform().eulerAngles().y, 60.0f, 1e-3f);
    EXPECT_FALSE(gm().child->getComponent<bc::CharacterUserInput>()->enabled());
    EXPECT_FALSE(gm().child->getComponent<bc::CharacterMotor>()->enabled());

    // Talking waits one frame before it speaks.
    engine.step();
    EXPECT_FALSE(shown(gm().joystick));
    ASSERT_TRUE(shown(textPanel()));
    EXPECT_EQ(textPanel()->child(0)->getComponent<bc::Text>()->text(), ChildPlayer::complaint);
    EXPECT_TRUE(childAnimator()->getBool("Pick"));
    EXPECT_FLOAT_EQ(childAnimator()->getFloat("Take"), 0.6f);
    EXPECT_TRUE(gm().timeControl);

    // 3.4 s and then 0.15 s put the checks on both sides of the 3.5 s wait.
    runSeconds(3.4);
    EXPECT_TRUE(shown(textPanel()));
    EXPECT_TRUE(gm().timeControl) << "the stage is still running 3.4 s after the line";
    runSeconds(0.15);
    EXPECT_FALSE(shown(textPanel()));
    EXPECT_FALSE(gm().timeControl) << "Success was set and the director took it";
    EXPECT_FALSE(childAnimator()->getBool("Pick"));
    for (const char* f : {"Take", "Turn", "Forward"}) EXPECT_EQ(childAnimator()->getFloat(f), 0.0f) << f;
}

TEST_F(ChildPlayerTest, PausingHoldsTheLineOnScreen) {
    loadStage(0);
    startPlay();
    walkInto(goals[0]);
    walkInto(goals[1]);
    walkInto(goals[2]);
    engine.step();
    ASSERT_TRUE(shown(textPanel()));
    engine.setTimeScale(0);
    // Ten seconds of stepping at time scale 0 must not use up the wait. Afterwards 3.6 s is enough
    // for all of it, even if none had passed before the pause.
    runSeconds(10);
    EXPECT_TRUE(shown(textPanel()));
    EXPECT_TRUE(gm().timeControl);
    engine.setTimeScale(1);
    runSeconds(3.6);
    EXPECT_FALSE(gm().timeControl);
}

TEST_F(ChildPlayerTest, OtherTagsAreNotTheChildsGoals) {
    loadStage(0);
    startPlay();
    // The goal keeps its place and volume and only its tag changes, so the tag alone decides that
    // nothing happens.
    goals[0]->setTag("bathDoor");
    walkInto(goals[0]);
    EXPECT_FALSE(goals[0]->isDestroyed());
    EXPECT_FALSE(shown(goals[1]));
}

}  // namespace
