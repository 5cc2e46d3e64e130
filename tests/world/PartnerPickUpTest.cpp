// The partner's pick-ups (OnTriggerotherObject): a spot shown around him
// stops him and offers the pair's button; his carrying and his handling
// animation; the phone-call spot.
#include <ostream>
#include <string>

#include "ErrandFixture.h"
#include "platform/physics/Collider.h"
#include "world/EnableDisableObjects.h"

namespace errand_test {
namespace {

// Follows the partner's pick-ups from the moment a spot appears around him until the list moves
// on. The fixture lays out three goals: one far off, the spot under test where he stands, and a
// waypoint after it; showAroundHim removes the first and shows the second without him taking a
// step. His component then stops him and shows a button, and the carrying and handling tests call
// that button's method and run the clock until the spot is gone and goal 2 is shown. The call to
// spot comes first, since it starts the stage and fills goals_.
class PartnerPickUpTest : public ErrandTest {
protected:
    // The partner stands at (0, 0, 10), where goal 0 will be shown around him.
    bc::GameObject* spot(const std::string& tag, int stage = 5, int pair = 0) {
        play(stage, pair);
        goals_ = route({"bathDoor", tag, "bathDoor"});
        goals_[1]->transform().setPosition({0, 0, 10});
        // Goal 0 is put 20 away from him, so that he does not touch it while the frames below run.
        goals_[0]->transform().setPosition({0, 0, 30});
        partner()->transform().setPosition({0, 0, 10});
        engine.runFrames(2);
        return goals_[1];
    }
    // What the doorway goal's reaction does: it is consumed and its advance
    // shows the spot around him.
    void showAroundHim(bc::GameObject* s) {
        engine.destroy(goals_[0]);
        engine.step();
        // Shown by hand once goal 0 is gone, so the contact comes from the spot appearing and not
        // from him walking in.
        s->setActive(true);
        engine.runFrames(2);
    }
    OnTriggerotherObject& his() { return partnerPickOf(partner()); }
    bc::Animator& hisAnimator() { return animatorOf(partner()); }

    std::vector<bc::GameObject*> goals_;
};

struct SpotCase {
    const char* tag;
    // Pointers to members, because the table is built before any fixture, and with it gm(),
    // exists; gm().*button0 picks the object at test time.
    bc::GameObject* GameManager::* button0;
    bc::GameObject* GameManager::* button1;  // the same as button0: one button for both pairs
    bool placesHim;
    friend void PrintTo(const SpotCase& c, std::ostream* os) { *os << c.tag; }
};

class PartnerSpotTest : public PartnerPickUpTest, public ::testing::WithParamInterface<std::tuple<SpotCase, int>> {};

TEST_P(PartnerSpotTest, a_spot_shown_around_him_stops_him_and_shows_the_pairs_button) {
    const auto& [c, pair] = GetParam();
    bc::GameObject* s = spot(c.tag, 14, pair);
    // Offset by 0.2 and turned, so his pose differs from the spot's at first and can match only if
    // he is placed there.
    s->transform().setPosition({0.2f, 0, 10});
    s->transform().setEulerAngles({0, 120, 0});
    // The follower and both walking flags are switched on beforehand, so finding them off
    // afterwards is the work of the reaction.
    followerOf(partner()).setEnabled(true);
    hisAnimator().setBool("walk", true);
    hisAnimator().setBool("run", true);

    showAroundHim(s);

    EXPECT_EQ(his().OtherObject, s);
    EXPECT_FALSE(followerOf(partner()).enabled());
    EXPECT_FALSE(shown(gm().joystick));
    EXPECT_FALSE(hisAnimator().getBool("walk"));
    EXPECT_FALSE(hisAnimator().getBool("run"));
    // With one shared button there is nothing to tell apart; otherwise exactly the played pair's
    // button may be visible.
    if (c.button0 == c.button1) {
        EXPECT_TRUE(shown(gm().*c.button0));
    } else {
        EXPECT_EQ(shown(gm().*c.button0), pair == 0);
        EXPECT_EQ(shown(gm().*c.button1), pair == 1);
    }
    // Compared as a plain bool because either answer can be right: a chat places him, the two pick
    // spots leave him where he is.
    EXPECT_EQ(static_cast<bool>(samePose(partner(), s)), c.placesHim);
    EXPECT_NE(s->getComponent<bc::Collider>(), nullptr) << "his reactions leave the volume";
    EXPECT_FALSE(gone(s));
}

using GM_ = GameManager;
// Three tags times two pairs make six tests, with names such as Chat_pair1.
INSTANTIATE_TEST_SUITE_P(
    Spots, PartnerSpotTest,
    ::testing::Combine(::testing::Values(SpotCase{"Pickobject", &GM_::PickBtn, &GM_::PickBtn1, false},
                                         SpotCase{"PickAnimation", &GM_::PickAnimBtn, &GM_::PickAnimBtn1, false},
                                         SpotCase{"Chat", &GM_::discubtn, &GM_::discubtn, true}),
                       ::testing::Values(0, 1)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).tag) + "_pair" + std::to_string(std::get<1>(info.param));
    });

TEST_F(PartnerPickUpTest, a_phone_call_spot_is_consumed_and_brings_up_the_call_button) {
    bc::GameObject* s = spot("PhoneCall", 3);
    followerOf(partner()).setEnabled(true);

    showAroundHim(s);

    // Contact alone uses this spot up and shows goal 2; the spots above stay until their button's
    // method has run.
    EXPECT_TRUE(s->isDestroyed());
    EXPECT_TRUE(shown(goals_[2]));
    EXPECT_FALSE(followerOf(partner()).enabled());
    EXPECT_FALSE(shown(gm().joystick));
    EXPECT_TRUE(shown(gm().Callbtn));
}

TEST_F(PartnerPickUpTest, his_carrying_takes_the_pose_then_runs_the_switch_then_hands_on) {
    bc::GameObject* s = spot("Pickobject");
    auto& change = s->addComponent<EnableDisableObjects>();
    change.EnableObjects = {&engine.createObject("box in his arms")};
    change.EnableObjects[0]->setActive(false);
    change.DisableObjects = {&engine.createObject("the boxes on the floor")};
    // IsIk asks for the carrying pose, seen below as layer 1 at full weight and layer 0 at none.
    // The next test leaves it unset and expects the reverse.
    change.IsIk = true;
    showAroundHim(s);

    his().PickObject();
    EXPECT_FALSE(shown(gm().PickBtn));
    EXPECT_FALSE(hudShown());
    EXPECT_EQ(hisAnimator().getLayerWeight(1), 1);
    EXPECT_EQ(hisAnimator().getLayerWeight(0), 0);
    EXPECT_FALSE(shown(change.EnableObjects[0]));

    // The switch has run by 1.1 s while the spot is still there; the spot goes and the list
    // advances by 2.1 s.
    runSeconds(1.1);
    EXPECT_TRUE(shown(change.EnableObjects[0]));
    EXPECT_FALSE(shown(change.DisableObjects[0]));
    EXPECT_FALSE(gone(s));

    runSeconds(1);
    EXPECT_TRUE(gone(s));
    EXPECT_TRUE(shown(goals_[2]));
    EXPECT_TRUE(hudShown());
    EXPECT_TRUE(shown(gm().joystick));
    EXPECT_FALSE(gm().Success);
}

TEST_F(PartnerPickUpTest, his_carrying_without_the_pose_keeps_layer_zero_and_can_complete_the_stage) {
    bc::GameObject* s = spot("Pickobject", 14, 1);
    auto& change = s->addComponent<EnableDisableObjects>();
    change.IsSuccess = true;
    showAroundHim(s);

    his().PickObject();
    EXPECT_FALSE(shown(gm().PickBtn1));
    EXPECT_EQ(hisAnimator().getLayerWeight(1), 0);
    EXPECT_EQ(hisAnimator().getLayerWeight(0), 1);
    // Success is still off at 1.5 s and on at 2.1 s, so it comes with the handing on, not with the
    // switch.
    runSeconds(1.5);
    EXPECT_FALSE(gm().Success);
    runSeconds(0.6);
    EXPECT_TRUE(gm().Success);
}

TEST_F(PartnerPickUpTest, his_handling_animation_plays_the_clip_at_the_spot_for_three_seconds) {
    bc::GameObject* s = spot("PickAnimation", 14);
    s->transform().setPosition({0.3f, 0, 10.1f});
    showAroundHim(s);
    // Pair 0 is played, so the other pair's button is shown by hand to prove that the method hides
    // both.
    gm().PickAnimBtn1->setActive(true);

    his().PickAnimationObject();
    EXPECT_FALSE(shown(gm().PickAnimBtn));
    EXPECT_FALSE(shown(gm().PickAnimBtn1));
    EXPECT_FALSE(hudShown());
    EXPECT_FALSE(shown(gm().joystick));
    EXPECT_TRUE(samePose(partner(), s));
    EXPECT_EQ(hisAnimator().currentState(), "Hammer");

    // The checks at 2.9 s and 3.1 s enclose the three seconds.
    runSeconds(2.9);
    EXPECT_FALSE(gone(s));
    runSeconds(0.2);
    EXPECT_TRUE(gone(s));
    EXPECT_TRUE(shown(goals_[2]));
    EXPECT_TRUE(hudShown());
    EXPECT_TRUE(shown(gm().joystick));
}

}  // namespace
}  // namespace errand_test
