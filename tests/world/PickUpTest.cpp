// The player avatar's pick-ups (PickObject): the spots it reacts to, the
// lift at a "Pick" spot with and without HandObjects, carrying, the
// handling animation, and which pair's animator and hand item are used.
#include <ostream>
#include <string>
#include <tuple>

#include "ErrandFixture.h"
#include "platform/physics/Collider.h"
#include "platform/MinimapMarker.h"
#include "world/EnableDisableObjects.h"
#include "world/HandObjects.h"

namespace errand_test {
namespace {

// Takes the player's pick-ups through their three forms: the lift at a "Pick" spot, carrying and
// the handling animation. Contact makes the PickObject component remember the spot in Other_Object
// and show a button; a test then calls the method behind that button and runs the clock to see
// what happens when. Switches and hand items sit on the spot itself, so they are added before the
// method is called. A lift leaves its spot in place and does not advance the list itself, while
// carrying and handling remove the spot and show the next goal. Each test calls spot first, which
// starts the stage and fills goals_.
class PickUpTest : public ErrandTest {
protected:
    // Goal 0 of the list is a spot with this tag, goal 1 a waypoint after it.
    bc::GameObject* spot(const std::string& tag, int stage = 14, int pair = 0) {
        play(stage, pair);
        goals_ = route({tag, "bathDoor"});
        return goals_[0];
    }
    // Hands the spot's collider straight to the component, with no movement and no frame. It works
    // once for a spot with a button of its own: that spot loses its collider on entry, and the
    // pointer here is not checked.
    void enter(bc::GameObject* spot) { pick().onTriggerEnter(*spot->getComponent<bc::Collider>()); }
    void leave(bc::GameObject* spot) { pick().onTriggerExit(*spot->getComponent<bc::Collider>()); }
    PickObject& pick() { return pickOf(player()); }
    // Each object starts in the state the switch should reverse, so both changes can be seen. isIk
    // asks for the carrying pose; isSuccess makes the item the one that completes the stage.
    EnableDisableObjects& switchOn(bc::GameObject* spot, bool isIk, bool isSuccess) {
        auto& change = spot->addComponent<EnableDisableObjects>();
        change.EnableObjects = {thing("shown by the switch", false)};
        change.DisableObjects = {thing("hidden by the switch", true)};
        change.IsIk = isIk;
        change.IsSuccess = isSuccess;
        return change;
    }
    bc::GameObject* thing(const std::string& name, bool active) {
        bc::GameObject& o = engine.createObject(name);
        o.setActive(active);
        return &o;
    }
    bc::GameObject* next() { return goals_[1]; }

    std::vector<bc::GameObject*> goals_;
};

// ---- a "Pick" spot and its lift button ----

TEST_F(PickUpTest, a_pick_spot_offers_the_lift_and_forgets_it_when_the_avatar_walks_out) {
    bc::GameObject* s = spot("Pick");
    animatorOf(player()).setBool("walk", true);
    animatorOf(player()).setBool("run", true);

    // Real movement instead of enter, so that both the entry and the later exit come from the
    // overlap itself.
    moveTo(player(), {0, 0, 10});
    EXPECT_EQ(pick().Other_Object, s);
    EXPECT_TRUE(shown(pickButtonOf(0)));
    EXPECT_FALSE(shown(gm().joystick));
    EXPECT_FALSE(animatorOf(player()).getBool("walk"));
    EXPECT_FALSE(animatorOf(player()).getBool("run"));

    moveTo(player(), {0, 0, 15});
    EXPECT_EQ(pick().Other_Object, nullptr);
    EXPECT_FALSE(shown(pickButtonOf(0)));
    EXPECT_FALSE(gone(s)) << "a \"Pick\" spot keeps its volume";
}

TEST_F(PickUpTest, the_lift_button_with_no_spot_remembered_does_nothing) {
    spot("Pick");
    pick().Pick();
    // Longer than the six seconds a lift takes, so a step that came late would still be caught.
    runSeconds(7);

    // Looks for the parameter, not its value: a lift that had run and ended would leave "Pick"
    // false but present.
    EXPECT_FALSE(animatorOf(player()).hasParameter("Pick"));
    EXPECT_TRUE(shown(gm().joystick));
    EXPECT_FALSE(shown(next()));
}

TEST_F(PickUpTest, lifting_an_item_takes_it_into_the_hands_then_to_its_place) {
    bc::GameObject* s = spot("Pick");
    // The spot's first child marks where the avatar stands for the lift. It gets an offset and a
    // turn of its own, so matching the spot's pose instead would fail.
    bc::GameObject* stand = s->child(0);
    stand->transform().setPosition({0.2f, 0, 10.3f});
    stand->transform().setEulerAngles({0, 90, 0});
    auto& marker = s->addComponent<bc::MinimapMarker>();
    auto& hands = s->addComponent<HandObjects>();
    // The same photo in four places, of which only the one on the box is visible at first; the
    // lift has to hide one and show another at each stage.
    hands.FallObject = thing("photo on the box", true);
    hands.HandObject = thing("photo in pair 0's hands", false);
    hands.HandObject1 = thing("photo in pair 1's hands", false);
    hands.TableObject = thing("photo on the nail", false);
    auto& change = s->addComponent<EnableDisableObjects>();
    // A lift does not advance the list, so the next goal is brought up through the spot's switch.
    change.EnableObjects = {next()};
    enter(s);

    pick().Pick();
    EXPECT_TRUE(samePose(player(), stand));
    EXPECT_FALSE(shown(stand));
    EXPECT_FALSE(marker.isActive());
    EXPECT_FALSE(shown(pickButtonOf(0)));
    // The new tag also decides what walking out does from here on: the spot is no longer
    // forgotten.
    EXPECT_EQ(s->tag(), "Untagged");
    EXPECT_TRUE(animatorOf(player()).getBool("Pick"));
    EXPECT_EQ(animatorOf(player()).getFloat("Take"), 1);

    // By 1.5 s the item has gone from the box into the hands of pair 0, the pair played here, and
    // the switch has not run yet.
    runSeconds(1.5);
    EXPECT_FALSE(shown(hands.FallObject));
    EXPECT_TRUE(shown(hands.HandObject));
    EXPECT_FALSE(shown(hands.HandObject1));
    EXPECT_FALSE(shown(next()));

    // By now the item is in its place, the animator is reset and the switch has run; only the
    // stick is still held back.
    runSeconds(3);  // 4.5 s
    EXPECT_FALSE(shown(hands.HandObject));
    EXPECT_TRUE(shown(hands.TableObject));
    EXPECT_FALSE(animatorOf(player()).getBool("Pick"));
    EXPECT_EQ(animatorOf(player()).getFloat("Take"), 0);
    EXPECT_TRUE(shown(next())) << "the spot's switch shows the next goal";
    EXPECT_FALSE(shown(gm().joystick));

    runSeconds(2);  // 6.5 s
    EXPECT_TRUE(shown(gm().joystick));
    EXPECT_FALSE(gm().Success);
    EXPECT_FALSE(gone(s)) << "the spot neither goes nor advances the list itself";
}

TEST_F(PickUpTest, a_lift_without_HandObjects_still_plays_and_runs_the_switch_and_gives_the_stick_back_at_six_seconds) {
    bc::GameObject* s = spot("Pick");
    EnableDisableObjects& change = switchOn(s, false, false);
    enter(s);
    pick().Pick();

    runSeconds(4.5);
    EXPECT_TRUE(shown(change.EnableObjects[0]));
    EXPECT_FALSE(shown(change.DisableObjects[0]));
    runSeconds(1.3);  // 5.8 s
    EXPECT_FALSE(shown(gm().joystick));
    // Hidden at 5.8 s and shown at 6.2 s, which encloses the six seconds.
    runSeconds(0.4);
    EXPECT_TRUE(shown(gm().joystick));
}

TEST_F(PickUpTest, a_lift_that_completes_the_stage_keeps_the_stick_hidden) {
    bc::GameObject* s = spot("Pick");
    // For a lift the flag that completes the stage is on HandObjects; carrying takes it from
    // EnableDisableObjects.
    s->addComponent<HandObjects>().IsSuccess = true;
    enter(s);
    pick().Pick();

    // Past the six seconds at which the stick would otherwise return, so a hidden stick is being
    // withheld and is not merely late.
    runSeconds(6.5);
    EXPECT_TRUE(gm().Success);
    EXPECT_FALSE(shown(gm().joystick));
}

TEST_F(PickUpTest, once_the_lift_has_retagged_its_spot_walking_out_keeps_it_remembered) {
    bc::GameObject* s = spot("Pick");
    moveTo(player(), {0, 0, 10});
    pick().Pick();
    // The same walk makes the avatar forget a spot that was not lifted. Here the tag is already
    // "Untagged", so the spot stays remembered while the lift is still running.
    moveTo(player(), {0, 0, 15});

    EXPECT_EQ(pick().Other_Object, s);
}

// Keeps apart two sources for the pair: the stored car1 and car2, and the director's pno. They
// agree in the first two cases and differ in the last two.
struct PairCase {
    const char* name;
    int car1, car2;
    int pno;            // the pair index the director keeps
    int handsAndAnimator;  // whose animator and hand item the lift uses
    friend void PrintTo(const PairCase& c, std::ostream* os) { *os << c.name; }
};

class PickPairTest : public PickUpTest, public ::testing::WithParamInterface<PairCase> {};

TEST_P(PickPairTest, the_lift_uses_the_pair_the_settings_name_and_the_buttons_follow_pno) {
    const PairCase& c = GetParam();
    bc::GameObject* s = spot("Pick", 14, c.pno);
    // Written after spot has started the stage with pno, so the stored settings can disagree with
    // it.
    store().setInt("car1", c.car1);
    store().setInt("car2", c.car2);
    auto& hands = s->addComponent<HandObjects>();
    hands.HandObject = thing("in pair 0's hands", false);
    hands.HandObject1 = thing("in pair 1's hands", false);
    bc::Animator& chosen = animatorOf(gm().woman1[c.handsAndAnimator]);
    bc::Animator& other = animatorOf(gm().woman1[1 - c.handsAndAnimator]);

    enter(s);
    pick().Pick();
    // At 1.5 s the item is in the hands and has not been put in its place yet, so exactly one of
    // the two hand objects must be visible.
    runSeconds(1.5);

    EXPECT_TRUE(chosen.getBool("Pick"));
    EXPECT_FALSE(other.hasParameter("Pick"));
    EXPECT_EQ(shown(hands.HandObject), c.handsAndAnimator == 0);
    EXPECT_EQ(shown(hands.HandObject1), c.handsAndAnimator == 1);
}

// All four combinations of the two settings: pair 0 is used only when car1 is set and car2 is not.
// With neither or both set the lift uses pair 1, even though pno is 0.
INSTANTIATE_TEST_SUITE_P(Pairs, PickPairTest,
                         ::testing::Values(PairCase{"pair0", 1, 0, 0, 0}, PairCase{"pair1", 0, 1, 1, 1},
                                           PairCase{"neither_set", 0, 0, 0, 1}, PairCase{"both_set", 1, 1, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- spots with a button of their own ----

struct PlayerSpotCase {
    const char* tag;
    // button0 belongs to pair 0 and button1 to pair 1; equal pointers are how the test recognises
    // a shared button.
    bc::GameObject* GameManager::* button0;
    bc::GameObject* GameManager::* button1;  // the same as button0: one button for both pairs
    bool placesAvatar;
    friend void PrintTo(const PlayerSpotCase& c, std::ostream* os) { *os << c.tag; }
};

class PickSpotTest : public PickUpTest, public ::testing::WithParamInterface<std::tuple<PlayerSpotCase, int>> {};

TEST_P(PickSpotTest, the_spot_stops_the_couple_removes_its_volume_and_shows_the_pairs_button) {
    const auto& [c, pair] = GetParam();
    bc::GameObject* s = spot(c.tag, 10, pair);
    s->transform().setEulerAngles({0, 60, 0});
    followerOf(partner()).setEnabled(true);

    // Enters 0.3 beside the centre of a turned spot, so the poses match only if the avatar is
    // moved onto it.
    moveTo(player(), {0.3f, 0, 10});

    EXPECT_EQ(pick().Other_Object, s);
    EXPECT_EQ(s->getComponent<bc::Collider>(), nullptr) << "it cannot offer itself twice";
    // Only the volume goes on contact. The object has to stay, because carrying and handling still
    // work on it and remove it at their end.
    EXPECT_FALSE(gone(s));
    EXPECT_FALSE(followerOf(partner()).enabled());
    EXPECT_FALSE(shown(gm().joystick));
    if (c.button0 == c.button1) {
        EXPECT_TRUE(shown(gm().*c.button0));
    } else {
        EXPECT_EQ(shown(gm().*c.button0), pair == 0);
        EXPECT_EQ(shown(gm().*c.button1), pair == 1);
    }
    EXPECT_EQ(static_cast<bool>(samePose(player(), s)), c.placesAvatar);
    // Contact does not move the list on; that waits for the button's method.
    EXPECT_FALSE(shown(next()));
}

using GM_ = GameManager;
INSTANTIATE_TEST_SUITE_P(
    Spots, PickSpotTest,
    ::testing::Combine(::testing::Values(PlayerSpotCase{"Pickobject", &GM_::PickBtn, &GM_::PickBtn1, false},
                                         PlayerSpotCase{"PickAnimation", &GM_::PickAnimBtn, &GM_::PickAnimBtn1, false},
                                         PlayerSpotCase{"Chat", &GM_::discubtn, &GM_::discubtn, true}),
                       ::testing::Values(0, 1)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).tag) + "_pair" + std::to_string(std::get<1>(info.param));
    });

TEST_F(PickUpTest, a_disabled_script_offers_nothing) {
    bc::GameObject* s = spot("Pickobject");
    pick().setEnabled(false);
    moveTo(player(), {0, 0, 10});

    EXPECT_EQ(pick().Other_Object, nullptr);
    EXPECT_TRUE(shown(gm().joystick));
    // An enabled script takes the collider away on entry, so finding it here shows that the entry
    // was not handled at all.
    EXPECT_NE(s->getComponent<bc::Collider>(), nullptr);
}

// ---- carrying ----

TEST_F(PickUpTest, carrying_runs_the_switch_in_the_carrying_pose_and_hands_on_after_a_second) {
    bc::GameObject* s = spot("Pickobject", 10, 1);
    EnableDisableObjects& change = switchOn(s, true, false);
    enter(s);

    pickOf(player()).PickObjects();
    EXPECT_FALSE(shown(gm().PickBtn1));
    EXPECT_FALSE(hudShown());
    EXPECT_FALSE(shown(gm().joystick));
    // The player's switch runs at once on the press, whereas the partner's waits about a second.
    EXPECT_TRUE(shown(change.EnableObjects[0]));
    EXPECT_FALSE(shown(change.DisableObjects[0]));
    EXPECT_EQ(animatorOf(player()).getLayerWeight(1), 1);
    EXPECT_TRUE(animatorOf(player()).getBool("WalkWith"));

    // The checks at 0.9 s and 1.1 s enclose the one second before the spot goes and the list
    // advances.
    runSeconds(0.9);
    EXPECT_FALSE(gone(s));
    runSeconds(0.2);
    EXPECT_TRUE(gone(s));
    EXPECT_TRUE(shown(next()));
    EXPECT_TRUE(hudShown());
    EXPECT_TRUE(shown(gm().joystick));
    EXPECT_FALSE(gm().Success);
}

TEST_F(PickUpTest, carrying_without_the_carrying_pose_and_carrying_the_last_item) {
    bc::GameObject* s = spot("Pickobject");
    // Starts with the carrying layer on, as if left from an earlier item, so a weight of 0
    // afterwards must have been set by PickObjects.
    animatorOf(player()).setLayerWeight(1, 1);
    switchOn(s, false, true);
    enter(s);

    pick().PickObjects();
    EXPECT_EQ(animatorOf(player()).getLayerWeight(1), 0);
    EXPECT_FALSE(animatorOf(player()).getBool("WalkWith"));
    // Success is not given at the press; it comes with the handing on after a second.
    EXPECT_FALSE(gm().Success);
    runSeconds(1.1);
    EXPECT_TRUE(gm().Success);
}

TEST_F(PickUpTest, the_carry_button_with_no_spot_still_advances_the_list) {
    spot("Pickobject");
    // No spot was entered, so there is nothing to remove and goal 0 stays, yet the list advances
    // and the stick is shown. The lift button, by contrast, does nothing without a spot.
    pick().PickObjects();
    runSeconds(1.1);

    EXPECT_TRUE(shown(next()));
    EXPECT_FALSE(gone(goals_[0]));
    EXPECT_TRUE(shown(gm().joystick));
}

// ---- the handling animation ----

TEST_F(PickUpTest, the_handling_animation_plays_at_the_spot_for_three_seconds) {
    bc::GameObject* s = spot("PickAnimation", 10);
    // enter does not move the avatar, so a matching pose after the call can only come from
    // PickAnimationObject.
    s->transform().setEulerAngles({0, -30, 0});
    enter(s);
    // Pair 0 is played, so pair 1's button is put up by hand to see that both are hidden.
    gm().PickAnimBtn1->setActive(true);

    pick().PickAnimationObject();
    EXPECT_FALSE(shown(gm().PickAnimBtn));
    EXPECT_FALSE(shown(gm().PickAnimBtn1));
    EXPECT_FALSE(hudShown());
    EXPECT_TRUE(samePose(player(), s));
    EXPECT_TRUE(animatorOf(player()).getBool("Pick"));
    // The lift uses the same parameter with 1. As 0.63 has no exact binary form, it is compared
    // with a tolerance.
    EXPECT_FLOAT_EQ(animatorOf(player()).getFloat("Take"), 0.63f);

    runSeconds(2.9);
    EXPECT_FALSE(gone(s));
    // At 3.1 s the animation is over: both animator parameters are back to their rest values, the
    // spot is gone and the controls have returned.
    runSeconds(0.2);
    EXPECT_FALSE(animatorOf(player()).getBool("Pick"));
    EXPECT_EQ(animatorOf(player()).getFloat("Take"), 0);
    EXPECT_TRUE(gone(s));
    EXPECT_TRUE(shown(next()));
    EXPECT_TRUE(hudShown());
    EXPECT_TRUE(shown(gm().joystick));
}

}  // namespace
}  // namespace errand_test
