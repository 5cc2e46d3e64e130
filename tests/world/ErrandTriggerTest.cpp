// The errand triggers: each reacts once to its avatar's tag, removes itself
// and advances the list or not; what each one shows and poses; the doors.
#include <functional>
#include <map>
#include <ostream>
#include <string>

#include "ErrandFixture.h"
#include "platform/physics/Collider.h"
#include "world/BuyItems.h"
#include "world/FoundCard.h"
#include "world/Opendoor.h"
#include "world/PushCart.h"
#include "world/picCard.h"
#include "world/sitOnLift.h"
#include "world/withdrawCashe.h"

namespace errand_test {
namespace {

// Runs the errand triggers in two ways: a parameterised suite checks the shared rules over a table
// of cases, and plain fixtures check what a particular trigger shows or poses. In both, the
// trigger sits on goal 0 of a two-goal route, so whether goal 1 is shown tells if the list
// advanced. A test calls play first, then builds the route, attaches the component and sets its
// GM, and only then sends an avatar in, by moving it or by calling onTriggerEnter directly. The
// door tests build their own object and need no route.
struct TriggerCase {
    const char* name;
    int stage;
    // Type-erased, so one table can hold different component classes; callers get the
    // ErrandTrigger base back.
    std::function<ErrandTrigger&(bc::GameObject&)> attach;
    bool partnerEnters;  // the lift reacts to the partner's "woman" capsule, the rest to "Player"
    bool advances;       // the checkpoint list shows the next goal
    friend void PrintTo(const TriggerCase& c, std::ostream* os) { *os << c.name; }
};

// Fixes the component type when the table is written but adds the component only when the result
// is called, once a test has an object to put it on.
template <class T>
std::function<ErrandTrigger&(bc::GameObject&)> attaching() {
    // The return type must be spelled out: deduced, it would be T by value instead of a reference
    // to the attached component.
    return [](bc::GameObject& o) -> ErrandTrigger& { return o.addComponent<T>(); };
}

class EachErrandTrigger : public ErrandTest, public ::testing::WithParamInterface<TriggerCase> {
protected:
    // Goal 0 carries the trigger, goal 1 is a plain waypoint after it.
    ErrandTrigger& placeTrigger() {
        goals_ = route({"Untagged", "bathDoor"});
        ErrandTrigger& trigger = GetParam().attach(*goals_[0]);
        trigger.GM = &gm();
        return trigger;
    }
    bc::GameObject* reacting() { return GetParam().partnerEnters ? partner() : player(); }
    bc::GameObject* other() { return GetParam().partnerEnters ? player() : partner(); }

    std::vector<bc::GameObject*> goals_;
};

TEST_P(EachErrandTrigger, reacts_once_to_its_tag_stops_the_stick_and_removes_itself) {
    play(GetParam().stage);
    placeTrigger();

    // The order matters: the avatar that must be ignored enters while the trigger is still fresh.
    // After it has fired, a missing reaction would prove nothing.
    moveTo(other(), {0, 0, 10});
    EXPECT_TRUE(shown(gm().joystick)) << "the other avatar's tag is ignored";
    EXPECT_FALSE(gone(goals_[0]));

    moveTo(reacting(), {0.2f, 0, 10});
    EXPECT_FALSE(shown(gm().joystick));
    EXPECT_TRUE(goals_[0]->isDestroyed());
    EXPECT_EQ(shown(goals_[1]), GetParam().advances);
}

TEST_P(EachErrandTrigger, a_second_entry_before_the_trigger_is_gone_changes_nothing) {
    play(GetParam().stage);
    ErrandTrigger& trigger = placeTrigger();
    bc::Collider& body = *reacting()->getComponent<bc::Collider>();

    // Called directly instead of through moveTo, so no frame runs between the two entries and the
    // trigger is still there for the second.
    trigger.onTriggerEnter(body);
    ASSERT_FALSE(shown(gm().joystick));
    // Undo what the first entry did, so that a repeated reaction would show. In the cases that do
    // not advance, goal 1 was hidden anyway.
    gm().joystick->setActive(true);
    goals_[1]->setActive(false);
    trigger.onTriggerEnter(body);  // the same frame: the trigger is still there

    EXPECT_TRUE(shown(gm().joystick));
    EXPECT_FALSE(shown(goals_[1]));
}

TEST_P(EachErrandTrigger, a_disabled_trigger_does_not_react) {
    play(GetParam().stage);
    // GM is already set by placeTrigger, so the disabled state is the only reason left for nothing
    // to happen.
    placeTrigger().setEnabled(false);

    moveTo(reacting(), {0, 0, 10});

    EXPECT_TRUE(shown(gm().joystick));
    EXPECT_FALSE(gone(goals_[0]));
}

// The last two values of a case are partnerEnters and advances: BuyItems with false, true means
// that the player sets it off and goal 1 appears. The case name becomes the suffix of the test
// name, so it must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Triggers, EachErrandTrigger,
    ::testing::Values(TriggerCase{"sitOnLift", 12, attaching<sitOnLift>(), true, true},
                      TriggerCase{"picCard", 10, attaching<picCard>(), false, false},
                      TriggerCase{"FoundCard", 10, attaching<FoundCard>(), false, false},
                      TriggerCase{"withdrawCashe", 10, attaching<withdrawCashe>(), false, false},
                      TriggerCase{"BuyItems", 10, attaching<BuyItems>(), false, true},
                      TriggerCase{"PushCart", 10, attaching<PushCart>(), false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A trigger on goal 0 of the list, entered by the avatar's body.
class ErrandTriggerTest : public ErrandTest {
protected:
    // Returns the concrete component; its object stays reachable as goals_[0], so a test can still
    // turn it before the entry.
    template <class T>
    T& trigger(bc::Vec3 at = {0, 0, 10}) {
        goals_ = route({"Untagged", "bathDoor"});
        goals_[0]->transform().setPosition(at);
        T& t = goals_[0]->addComponent<T>();
        t.GM = &gm();
        return t;
    }
    // Neither moves the avatar nor steps the engine, so what is checked next is the immediate
    // effect. The avatar must have a collider, as the pointer is not checked.
    void enter(ErrandTrigger& t, bc::GameObject* avatar) { t.onTriggerEnter(*avatar->getComponent<bc::Collider>()); }
    void setAll(std::initializer_list<const char*> names, bool value) {
        for (const char* n : names) animatorOf(player()).setBool(n, value);
    }
    // A map makes the whole set compare at once, whatever order the names come in, and a failure
    // prints every flag.
    std::map<std::string, bool> bools(std::initializer_list<const char*> names) {
        std::map<std::string, bool> out;
        for (const char* n : names) out[n] = animatorOf(player()).getBool(n);
        return out;
    }

    std::vector<bc::GameObject*> goals_;
};

TEST_F(ErrandTriggerTest, the_lift_puts_the_dealer_at_his_ride_place_and_offers_the_ride) {
    play(12, 1);
    enter(trigger<sitOnLift>(), partner());

    EXPECT_TRUE(gm().inDialogue);
    // The ride place is found by its index among the stage root's children, so the order of those
    // children matters here.
    EXPECT_TRUE(samePose(gm().Dealer, stageRoot()->child(3)));
    EXPECT_TRUE(shown(gm().sitInLiftbtn));
    EXPECT_FALSE(shown(gm().joystick));
}

TEST_F(ErrandTriggerTest, the_wallet_shows_the_card_search_without_advancing) {
    play(10);
    enter(trigger<picCard>(), player());
    // A frame runs after the entry, so goal 1 is also checked once the removal of goal 0 has had
    // time to take effect.
    engine.step();

    EXPECT_TRUE(shown(stageRoot()->child(1)));
    EXPECT_FALSE(shown(stageRoot()->child(2)));
    EXPECT_FALSE(shown(goals_[1]));
    EXPECT_FALSE(shown(gm().findCard));
}

TEST_F(ErrandTriggerTest, the_card_by_the_bed_stands_the_avatar_with_idle_and_shows_the_card_panel) {
    play(10);
    // The flags start as the opposite of what is expected, apart from "Idel", so a trigger that
    // wrote nothing would fail.
    setAll({"push", "walk", "run", "pass", "witdraw", "sad"}, true);
    setAll({"idle", "Idel"}, false);

    enter(trigger<FoundCard>(), player());

    using Expected = std::map<std::string, bool>;
    // "idle" and "Idel" are two separate parameters; this trigger must set the first and leave the
    // second off.
    EXPECT_EQ(bools({"idle", "Idel", "push", "walk", "run", "pass", "witdraw", "sad"}),
              (Expected{{"idle", true}, {"Idel", false}, {"push", false}, {"walk", false}, {"run", false},
                        {"pass", false}, {"witdraw", false}, {"sad", false}}));
    EXPECT_TRUE(shown(gm().findCard));
    EXPECT_FALSE(shown(stageRoot()->child(1)));
}

TEST_F(ErrandTriggerTest, the_counter_stands_the_avatar_with_Idel_not_idle) {
    play(10);
    setAll({"walk", "run", "pass", "witdraw", "push", "take", "sad"}, true);
    setAll({"idle", "Idel"}, false);

    enter(trigger<BuyItems>(), player());

    using Expected = std::map<std::string, bool>;
    // "sad" goes in true and must still be true, whereas the card by the bed clears it.
    EXPECT_EQ(bools({"Idel", "idle", "walk", "run", "pass", "witdraw", "push", "take", "sad"}),
              (Expected{{"Idel", true}, {"idle", false}, {"walk", false}, {"run", false}, {"pass", false},
                        {"witdraw", false}, {"push", false}, {"take", false}, {"sad", true}}));
    EXPECT_TRUE(shown(goals_[1]));
}

TEST_F(ErrandTriggerTest, the_cash_machine_puts_the_avatar_on_its_spot_facing_the_machine) {
    play(10, 1);
    withdrawCashe& machine = trigger<withdrawCashe>({3, 0, 12});
    // Turned after the component was attached, so the avatar matches only if the pose is read on
    // entry.
    goals_[0]->transform().setEulerAngles({0, -90, 0});

    enter(machine, player());

    EXPECT_TRUE(samePose(player(), goals_[0]));
    EXPECT_FALSE(shown(goals_[1]));
}

TEST_F(ErrandTriggerTest, the_trigger_acts_on_the_played_pair_whoever_carries_the_tag) {
    play(10, 1);
    setAll({"walk"}, true);
    // Index 0 is set walking as well, though pair 1 is played; a trigger that took the first pair
    // regardless would stop the wrong one.
    animatorOf(gm().woman1[0]).setBool("walk", true);

    enter(trigger<FoundCard>(), player());

    EXPECT_FALSE(animatorOf(gm().woman1[1]).getBool("walk"));
    EXPECT_TRUE(animatorOf(gm().woman1[0]).getBool("walk"));
}

class OpendoorTest : public ErrandTest {
protected:
    // The caller must step the engine once before using anim, which is filled in when the scene
    // starts.
    Opendoor& door() {
        bc::GameObject& o = engine.createObject("door");
        o.transform().setPosition({0, 0, 10});
        o.addComponent<bc::Animator>();
        cylinder(o, 2);
        return o.addComponent<Opendoor>();
    }
};

TEST_F(OpendoorTest, a_door_opens_for_the_steered_avatar_and_stays_open) {
    play(10);
    Opendoor& d = door();
    engine.step();
    ASSERT_EQ(d.anim, d.gameObject().getComponent<bc::Animator>()) << "taken when the scene starts";

    moveTo(partner(), {0, 0, 10});
    EXPECT_FALSE(d.anim->getBool("openDoor")) << "only the \"Player\" tag opens it";

    moveTo(player(), {0.5f, 0, 10});
    EXPECT_TRUE(d.anim->getBool("openDoor"));

    // Out and in again: a door that toggled on each entry would be shut by now.
    moveTo(player(), {0, 0, 20});
    moveTo(player(), {0, 0, 10});
    EXPECT_TRUE(d.anim->getBool("openDoor"));
    EXPECT_FALSE(gone(&d.gameObject()));
    EXPECT_TRUE(shown(gm().joystick));
}

TEST_F(OpendoorTest, a_door_without_an_animator_says_so_and_ignores_the_avatar) {
    play(12);
    bc::GameObject& o = engine.createObject("stuck door");
    o.transform().setPosition({0, 0, 10});
    cylinder(o, 2);
    o.addComponent<Opendoor>();
    engine.step();
    // The whole list is compared, so a second message of any kind would fail the test too.
    ASSERT_EQ(engine.log().takeRecent(),
              (std::vector<std::string>{"warning: Opendoor on stuck door has no animator; the door cannot open"}));

    moveTo(player(), {0, 0, 10});  // nothing to open, nothing breaks
    EXPECT_TRUE(shown(gm().joystick));
}

}  // namespace
}  // namespace errand_test
