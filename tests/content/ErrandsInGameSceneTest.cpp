// The pick-ups and errand triggers in the real game scene: the drag tool on
// stage 1's overhead camera, the lift of stage 12, the unpacking spots of
// stage 14 and the doors, where the storyboard puts them.
#include <gtest/gtest.h>

#include <glm/vec4.hpp>

#include "content/GameSceneFixture.h"
#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/physics/Collider.h"
#include "platform/ui/ScreenRect.h"
#include "world/EnableDisableObjects.h"
#include "world/Grabber.h"
#include "world/HandObjects.h"
#include "world/OnTriggerotherObject.h"
#include "world/Opendoor.h"
#include "world/PickObject.h"
#include "world/sitOnLift.h"

namespace {

// Drives the pick-ups, triggers and doors inside the fully loaded game scene, so it checks both
// the components and the way the scene wires them together. Each test first brings a stage past
// its instruction panel, then finds its objects through the GameManager's arrays, the child order
// of the stage or a search by type. It then taps the screen, calls a trigger or moves the avatar,
// or just reads the wiring. Many lookups go by index, so reordering stage children or those arrays
// changes which object a test looks at.
class ErrandsInGameSceneTest : public content_test::GameSceneTest {
protected:
    // Plays the stage up to the instruction panel's OK.
    void playStage(int stage) {
        ASSERT_TRUE(loadStage(stage)) << lastLog();
        // Twenty seconds means up to 1200 frames at 60 a second, enough for the 12 s opening of
        // stage 10, the longest used here.
        ASSERT_TRUE(runUntil([&] { return gm().instructionPopUp->activeInHierarchy(); }, 20));
        ASSERT_TRUE(press("instruction OK"));
        engine.step();
    }
    // Walks up the parent chain starting at the object itself, so an object counts as under
    // itself; a null object gives false.
    static bool isUnder(const bc::GameObject* o, const bc::GameObject* ancestor) {
        for (; o; o = o->parent())
            if (o == ancestor) return true;
        return false;
    }
    // Child 0 of the stage root holds the goals, and k counts from 0: goalOf(12, 6) is the seventh
    // goal of stage 12.
    bc::GameObject* goalOf(int stage, int k) { return gm().levels[stage]->child(0)->child(k); }

    // Where a world point shows on the 1280x720 screen through the camera.
    static bc::Vec2 onScreen(const bc::Camera& camera, bc::Vec3 world) {
        const float aspect = bc::ScreenRect::kReferenceWidth / bc::ScreenRect::kReferenceHeight;
        const glm::vec4 clip = camera.projectionMatrix(aspect) * camera.viewMatrix() * glm::vec4(world, 1);
        const bc::Vec2 ndc{clip.x / clip.w, clip.y / clip.w};
        // Maps -1..1 to pixels and flips y, because screen y grows downwards: ndc (0.5, 0.5)
        // becomes (960, 180).
        return {(ndc.x + 1) * 0.5f * bc::ScreenRect::kReferenceWidth,
                (1 - ndc.y) * 0.5f * bc::ScreenRect::kReferenceHeight};
    }
};

TEST_F(ErrandsInGameSceneTest, in_stage_1_a_tap_lifts_the_broken_branch_and_the_next_sets_it_down) {
    playStage(1);
    bc::GameObject* overhead = gm().level2Obj[0];
    bc::GameObject* branch = gm().level2Obj[8];
    auto* grabber = overhead->getComponent<Grabber>();
    ASSERT_NE(grabber, nullptr);
    const bc::Camera* camera = bc::Camera::activeCamera(engine);
    // onScreen must project through the same camera the tool casts from, or the tap would miss the
    // branch.
    ASSERT_EQ(camera, overhead->getComponent<bc::Camera>()) << "the drag tool casts from the overhead camera";
    ASSERT_EQ(branch->tag(), "drag");

    engine.input().setTouch(0, onScreen(*camera, branch->transform().position()));
    engine.step();
    ASSERT_EQ(grabber->selectedObject, branch);
    EXPECT_NEAR(branch->transform().position().y, 0.25f, 1e-4);
    // The finger has to lift, with frames run in between, for the next touch to count as a second
    // tap.
    engine.input().releaseTouch(0);
    engine.runFrames(2);

    // The target keeps the branch's present, lifted height; only its x and z are compared after
    // the drop, while y must return to 0.
    const bc::Vec3 lawn = branch->transform().position() + bc::Vec3{2, 0, -1};
    engine.input().setTouch(0, onScreen(*camera, lawn));
    engine.step();
    engine.input().releaseTouch(0);
    engine.step();
    EXPECT_EQ(grabber->selectedObject, nullptr);
    EXPECT_NEAR(branch->transform().position().y, 0, 1e-4);
    EXPECT_NEAR(branch->transform().position().x, lawn.x, 0.05f);
    EXPECT_NEAR(branch->transform().position().z, lawn.z, 0.05f);
    EXPECT_TRUE(errors().empty());
}

TEST_F(ErrandsInGameSceneTest, the_lift_of_stage_12_reacts_to_the_partner_and_puts_the_dealer_at_his_desk) {
    playStage(12);
    bc::GameObject* lift = goalOf(12, 6);
    auto* trigger = lift->getComponent<sitOnLift>();
    ASSERT_NE(trigger, nullptr);
    ASSERT_EQ(trigger->GM, &gm());
    ASSERT_EQ(gm().partner()->tag(), "woman");

    // Calling the trigger directly keeps the partner's walk to the lift out of the test.
    trigger->onTriggerEnter(*gm().partner()->getComponent<bc::Collider>());

    EXPECT_TRUE(gm().sitInLiftbtn->activeSelf());
    EXPECT_EQ(gm().Dealer->transform().position(), gm().levels[12]->child(3)->transform().position());
    // The button and the dealer's move must show straight after the call; the lift's removal is
    // checked only once a frame has run.
    engine.step();
    EXPECT_TRUE(lift->isDestroyed());
}

TEST_F(ErrandsInGameSceneTest, the_unpacking_spots_of_stage_14_show_the_photo_and_end_with_the_last_box) {
    playStage(14);
    bc::GameObject* photo = goalOf(14, 5);
    bc::GameObject* lastBox = goalOf(14, 6);
    ASSERT_EQ(photo->tag(), "Pick");
    auto* hands = photo->getComponent<HandObjects>();
    ASSERT_NE(hands, nullptr);
    EXPECT_EQ(hands->FallObject, gm().levels[14]->child(2));
    EXPECT_EQ(hands->TableObject, gm().levels[14]->child(3));
    EXPECT_TRUE(isUnder(hands->HandObject, gm().woman1[0]));
    EXPECT_TRUE(isUnder(hands->HandObject1, gm().woman1[1]));
    // The success flag is false on the photo and true on the last box below.
    EXPECT_FALSE(hands->IsSuccess);
    auto* toLastBox = photo->getComponent<EnableDisableObjects>();
    ASSERT_NE(toLastBox, nullptr);
    // Comparing whole vectors also fails on an extra entry, not just a missing one.
    EXPECT_EQ(toLastBox->EnableObjects, std::vector<bc::GameObject*>{lastBox});

    auto* carried = lastBox->getComponent<EnableDisableObjects>();
    ASSERT_NE(carried, nullptr);
    EXPECT_TRUE(carried->IsSuccess);
    EXPECT_TRUE(carried->IsIk);
    EXPECT_EQ(carried->DisableObjects, std::vector<bc::GameObject*>{gm().levels[14]->child(4)});
    for (bc::GameObject* partner : gm().man1)
        EXPECT_EQ(partner->getComponent<OnTriggerotherObject>()->PickAnimation, "Hammer");
}

TEST_F(ErrandsInGameSceneTest, each_player_avatar_lifts_with_its_own_button_and_both_pairs_animators) {
    playStage(14);
    // Both avatars must hold the same two animators in the same order, whichever of them is p;
    // only the button differs.
    for (int p = 0; p < 2; ++p) {
        auto* pick = gm().woman1[p]->getComponent<PickObject>();
        ASSERT_NE(pick, nullptr);
        EXPECT_EQ(pick->Anim, gm().woman1[0]->getComponentInChildren<bc::Animator>(true));
        EXPECT_EQ(pick->Anim1, gm().woman1[1]->getComponentInChildren<bc::Animator>(true));
        ASSERT_NE(pick->Pick_Button, nullptr);
        EXPECT_FALSE(pick->Pick_Button->activeSelf());
        EXPECT_EQ(pick->Pick_Button->name(), "Pick_Button of pair " + std::to_string(p));
    }
}

TEST_F(ErrandsInGameSceneTest, the_doors_of_C_and_E_open_for_the_steered_avatar) {
    playStage(10);
    const auto doors = engine.findObjectsOfType<Opendoor>(true);
    ASSERT_EQ(doors.size(), 2u);
    for (Opendoor* door : doors) {
        ASSERT_NE(door->anim, nullptr) << door->gameObject().name();
        bc::Collider *sensor = nullptr, *leaf = nullptr;
        // Sorts the door's colliders into the trigger and the solid leaf; with several of one
        // kind, the last one found is kept.
        for (bc::Collider* c : door->gameObject().getComponents<bc::Collider>()) (c->isTrigger() ? sensor : leaf) = c;
        ASSERT_NE(sensor, nullptr);
        EXPECT_GT(sensor->bounds().extents().z, 1.2f) << "it reaches out in front of the door";
        ASSERT_NE(leaf, nullptr) << "a closed door stands in the way";
        EXPECT_TRUE(leaf->isActiveAndEnabled());

        // Puts the avatar 1.3 in front of the door along -Z and 1.2 below its origin: a door at
        // (5, 1.2, 10) gives (5, 0, 8.7).
        gm().playerAvatar()->transform().setPosition(door->transform().position() - bc::Vec3{0, 1.2f, 1.3f});
        engine.runFrames(2);
        EXPECT_TRUE(door->anim->getBool("openDoor")) << door->gameObject().name();
        EXPECT_FALSE(leaf->isActiveAndEnabled()) << door->gameObject().name() << " lets people through once open";
    }
}

}  // namespace
