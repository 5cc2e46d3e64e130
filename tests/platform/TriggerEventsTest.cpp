// Trigger and collision events: once per entry, both sides, every way an
// overlap can begin or end, in a fixed order, only in physics steps.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "PhysicsProbe.h"
#include "platform/physics/BoxCollider.h"
#include "platform/CharacterMotor.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

using namespace bc;
using Log = std::vector<std::string>;

namespace {

// Checks when a physics step reports trigger entries, trigger exits and solid hits, and which
// sides hear them. The fixture's volumes and balls carry probes that write to one shared log; a
// test changes the scene, runs frames and compares the drained log with an exact list, so order
// and repeats count as much as presence. Taking the log also empties it, so each comparison covers
// only what happened since the one before. The order in which a test creates its objects matters,
// because events follow the order in which the colliders were first seen.
struct TriggerFixture : ::testing::Test {
    Engine engine;
    Log log;

    // The probe logs this side of an overlap. With the default size, a volume at the origin is
    // clear of a ball at x = 10 and overlaps one at x = 0.9.
    GameObject& volume(const std::string& name, Vec3 at, Vec3 size = Vec3(2)) {
        GameObject& o = engine.createObject(name);
        o.transform().setPosition(at);
        auto& box = o.addComponent<BoxCollider>();
        box.setSize(size);
        box.setTrigger(true);
        o.addComponent<PhysicsProbe>(log);
        return o;
    }
    // The sphere stays solid: one trigger in a pair is enough for trigger events. At x = 0.9 the
    // radius of 0.5 makes the ball reach in to x = 0.4.
    GameObject& ball(const std::string& name, Vec3 at) {
        GameObject& o = engine.createObject(name);
        o.transform().setPosition(at);
        o.addComponent<SphereCollider>().setRadius(0.5f);
        o.addComponent<PhysicsProbe>(log);
        return o;
    }
    // Frames until at least one physics step has run.
    void stepPhysics() { engine.runFrames(2); }
};

TEST_F(TriggerFixture, an_overlap_lasting_many_steps_enters_once_on_both_sides) {
    volume("zone", Vec3(0));
    GameObject& b = ball("ball", Vec3(10, 0, 0));
    stepPhysics();
    EXPECT_TRUE(takeLog(log).empty());

    b.transform().setPosition(Vec3(0.5f, 0, 0));
    // Sixty frames cover many steps, so an entry repeated per step would show up as extra lines.
    engine.runFrames(60);
    EXPECT_EQ(takeLog(log), (Log{"zone.enter(ball)", "ball.enter(zone)"}));

    // Moving about inside the volume is still the same overlap.
    for (int i = 0; i < 20; ++i) {
        // Even i moves by -0.1 and odd i by +0.1, so the ball swings between 0.4 and 0.5. It
        // changes before every frame but never leaves the zone.
        b.transform().translate(Vec3(i % 2 ? 0.1f : -0.1f, 0, 0));
        engine.step();
    }
    EXPECT_TRUE(takeLog(log).empty());
}

// One way to end the overlap of zone and ball, with the whole log it must leave. A side that is
// itself switched off or destroyed is missing from that log.
struct Ending {
    const char* name;
    std::function<void(Engine&, GameObject& zone, GameObject& ball)> end;
    Log expected;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the fixture's.
class TriggerEndingTest : public TriggerFixture, public ::testing::WithParamInterface<Ending> {};

TEST_P(TriggerEndingTest, the_end_of_an_overlap_is_one_exit_for_each_side_still_there) {
    GameObject& z = volume("zone", Vec3(0));
    GameObject& b = ball("ball", Vec3(0.9f, 0, 0));
    stepPhysics();
    // Stops here if the overlap never began, since the exits checked below would then mean
    // nothing.
    ASSERT_EQ(takeLog(log), (Log{"zone.enter(ball)", "ball.enter(zone)"}));

    GetParam().end(engine, z, b);
    // Thirty frames rather than one step, so that a repeated exit would be caught too.
    engine.runFrames(30);
    EXPECT_EQ(takeLog(log), GetParam().expected);
}

// Both sides hear the exit when both colliders remain in play, as after moving, shrinking or
// turning solid. In that last case the shapes still overlap, but the pair has no trigger left.
// Where one side is deactivated, destroyed or disabled, only its partner hears.
INSTANTIATE_TEST_SUITE_P(
    Endings, TriggerEndingTest,
    ::testing::Values(
        Ending{"moving_apart", [](Engine&, GameObject&, GameObject& b) { b.transform().setPosition(Vec3(5, 0, 0)); },
               {"zone.exit(ball)", "ball.exit(zone)"}},
        Ending{"deactivating_the_ball", [](Engine&, GameObject&, GameObject& b) { b.setActive(false); },
               {"zone.exit(ball)"}},
        Ending{"deactivating_the_ball_parent",
               [](Engine& e, GameObject&, GameObject& b) {
                   // The ball's own active flag is never touched; switching off the parent alone
                   // must take it out of the overlap.
                   GameObject& holder = e.createObject("holder");
                   b.setParent(&holder);
                   holder.setActive(false);
               },
               {"zone.exit(ball)"}},
        Ending{"destroying_the_ball", [](Engine& e, GameObject&, GameObject& b) { e.destroy(&b); },
               {"zone.exit(ball)"}},
        Ending{"destroying_the_ball_collider",
               [](Engine& e, GameObject&, GameObject& b) { e.destroy(b.getComponent<SphereCollider>()); },
               {"zone.exit(ball)"}},
        Ending{"disabling_the_ball_collider",
               [](Engine&, GameObject&, GameObject& b) { b.getComponent<SphereCollider>()->setEnabled(false); },
               {"zone.exit(ball)"}},
        Ending{"disabling_the_zone_collider",
               [](Engine&, GameObject& z, GameObject&) { z.getComponent<BoxCollider>()->setEnabled(false); },
               {"ball.exit(zone)"}},
        Ending{"turning_the_zone_solid",
               [](Engine&, GameObject& z, GameObject&) { z.getComponent<BoxCollider>()->setTrigger(false); },
               {"zone.exit(ball)", "ball.exit(zone)"}},
        Ending{"shrinking_the_zone",
               [](Engine&, GameObject& z, GameObject&) { z.getComponent<BoxCollider>()->setSize(Vec3(0.2f)); },
               {"zone.exit(ball)", "ball.exit(zone)"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The action gets the whole fixture and not a ball, because the cases differ in when the ball is
// created, and one creates it last.
struct Beginning {
    const char* name;
    // Sets up the ball somewhere, runs physics, then makes it overlap.
    std::function<void(TriggerFixture&)> begin;
};

class TriggerBeginningTest : public TriggerFixture, public ::testing::WithParamInterface<Beginning> {};

// The zone is created before the action runs, so it is first seen in every case and its line comes
// first. The action must leave the log empty, which shows that changing the scene sends nothing by
// itself.
TEST_P(TriggerBeginningTest, an_overlap_that_begins_for_any_reason_enters_at_the_next_step) {
    volume("zone", Vec3(0));
    GetParam().begin(*this);
    EXPECT_TRUE(takeLog(log).empty()) << "nothing before the physics step";
    stepPhysics();
    EXPECT_EQ(takeLog(log), (Log{"zone.enter(ball)", "ball.enter(zone)"}));
    engine.runFrames(10);
    EXPECT_TRUE(takeLog(log).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Beginnings, TriggerBeginningTest,
    ::testing::Values(
        Beginning{"placing", [](TriggerFixture& f) {
                      GameObject& b = f.ball("ball", Vec3(10, 0, 0));
                      f.stepPhysics();
                      b.transform().setPosition(Vec3(0.2f, 0, 0));
                  }},
        Beginning{"activating_inside", [](TriggerFixture& f) {
                      GameObject& b = f.ball("ball", Vec3(0.2f, 0, 0));
                      // The ball is already in place but inactive during the step, so activating
                      // it is the only thing that can begin the overlap.
                      b.setActive(false);
                      f.stepPhysics();
                      b.setActive(true);
                  }},
        Beginning{"activating_the_parent_inside", [](TriggerFixture& f) {
                      GameObject& holder = f.engine.createObject("holder");
                      // The holder is off before the ball joins it, so the step below runs with
                      // the ball inactive through its parent.
                      holder.setActive(false);
                      GameObject& b = f.ball("ball", Vec3(0.2f, 0, 0));
                      b.setParent(&holder);
                      f.stepPhysics();
                      holder.setActive(true);
                  }},
        Beginning{"enabling_the_collider_inside", [](TriggerFixture& f) {
                      GameObject& b = f.ball("ball", Vec3(0.2f, 0, 0));
                      // Here the object stays active and only its collider is off.
                      b.getComponent<SphereCollider>()->setEnabled(false);
                      f.stepPhysics();
                      b.getComponent<SphereCollider>()->setEnabled(true);
                  }},
        Beginning{"creating_inside", [](TriggerFixture& f) {
                      // The step runs with the zone alone, so the ball is new to physics when it
                      // appears inside.
                      f.stepPhysics();
                      f.ball("ball", Vec3(0.2f, 0, 0));
                  }},
        Beginning{"moving_the_parent", [](TriggerFixture& f) {
                      GameObject& holder = f.engine.createObject("holder");
                      holder.transform().setPosition(Vec3(10, 0, 0));
                      GameObject& b = f.ball("ball", Vec3(10, 0, 0));
                      b.setParent(&holder);
                      f.stepPhysics();
                      // The ball sits at the holder's own position, x = 10, so moving the holder
                      // to 0.3 carries it there without touching the ball's transform.
                      holder.transform().setPosition(Vec3(0.3f, 0, 0));
                  }},
        Beginning{"the_ball_becoming_a_trigger_beside_a_solid_zone", [](TriggerFixture& f) {
                      GameObject& b = f.ball("ball", Vec3(0.2f, 0, 0));
                      // With the zone solid, neither collider is a trigger, and two still solids
                      // report nothing although they overlap. Making the ball a trigger then
                      // begins the pair.
                      f.engine.find("zone")->getComponent<BoxCollider>()->setTrigger(false);
                      f.stepPhysics();
                      b.getComponent<SphereCollider>()->setTrigger(true);
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TriggerFixture, switching_off_and_on_between_steps_exits_and_enters_again) {
    volume("zone", Vec3(0));
    GameObject& b = ball("ball", Vec3(0.2f, 0, 0));
    stepPhysics();
    takeLog(log);
    // No step runs between the two calls, so the next one finds the ball just as it was. The
    // overlap must still count as ended and begun again. Only the zone hears the exit, since the
    // ball was the side switched off.
    b.setActive(false);
    b.setActive(true);
    stepPhysics();
    EXPECT_EQ(takeLog(log), (Log{"zone.exit(ball)", "zone.enter(ball)", "ball.enter(zone)"}));
}

TEST_F(TriggerFixture, no_events_while_time_stands_still) {
    volume("zone", Vec3(0));
    GameObject& b = ball("ball", Vec3(10, 0, 0));
    stepPhysics();
    // Frames go on at time scale 0 but physics does not step, so the move below stays unreported.
    // The entry is not lost: it comes once time runs again.
    engine.setTimeScale(0);
    b.transform().setPosition(Vec3(0, 0, 0));
    engine.runFrames(30);
    EXPECT_TRUE(takeLog(log).empty());
    engine.setTimeScale(1);
    stepPhysics();
    EXPECT_EQ(takeLog(log), (Log{"zone.enter(ball)", "ball.enter(zone)"}));
}

TEST_F(TriggerFixture, events_of_one_step_come_in_the_order_the_colliders_were_first_seen) {
    // Created in the order c, a, b; the ball overlaps all three at once.
    volume("c", Vec3(0, 0, 0));
    // Created out of alphabetical order, so sorting by name would fail the test. The earlier
    // collider leads both within a pair and between pairs: c with a, c with b, then a with b.
    volume("a", Vec3(0.5f, 0, 0));
    volume("b", Vec3(-0.5f, 0, 0));
    GameObject& bl = ball("ball", Vec3(20, 0, 0));
    stepPhysics();
    // The first-seen volumes also overlap each other.
    EXPECT_EQ(takeLog(log), (Log{"c.enter(a)", "a.enter(c)", "c.enter(b)", "b.enter(c)", "a.enter(b)", "b.enter(a)"}));
    // The pairs among the volumes last on and stay silent, so only the three new pairs with the
    // ball are logged. The ball was created last and comes second in each.
    bl.transform().setPosition(Vec3(0, 0, 0));
    stepPhysics();
    EXPECT_EQ(takeLog(log),
              (Log{"c.enter(ball)", "ball.enter(c)", "a.enter(ball)", "ball.enter(a)", "b.enter(ball)", "ball.enter(b)"}));
}

TEST_F(TriggerFixture, two_still_volumes_are_tested_once_and_not_every_step) {
    volume("a", Vec3(0));
    volume("b", Vec3(1, 0, 0));
    engine.step();
    engine.step();
    EXPECT_EQ(takeLog(log), (Log{"a.enter(b)", "b.enter(a)"}));
    engine.runFrames(5);
    // Both counters describe the latest step only. The overlap of a and b still lasts, but as
    // neither collider changed, it is carried over without a new test.
    EXPECT_EQ(engine.physics().lastStep().pairTests, 0);
    EXPECT_EQ(engine.physics().lastStep().changedColliders, 0);
}

// Destroys the probe of whatever it meets, before that side hears of it.
class Eraser : public Behaviour {
public:
    // Asking for no hooks does not stop trigger events from arriving; the tests with this class
    // and the two below depend on that.
    unsigned hooks() const override { return 0; }
    void onTriggerEnter(Collider& other) override { engine().destroy(other.gameObject().getComponent<PhysicsProbe>()); }
};

TEST_F(TriggerFixture, a_component_pending_destruction_hears_nothing) {
    GameObject& z = volume("zone", Vec3(0));
    // The zone's side runs first, so the ball's probe is already marked for destruction when its
    // turn comes. The ball and its collider remain.
    z.addComponent<Eraser>();
    ball("ball", Vec3(0.2f, 0, 0));
    stepPhysics();
    EXPECT_EQ(takeLog(log), (Log{"zone.enter(ball)"}));
}

// Hides the object it meets, as a goal reaction hides what it consumes.
class Hider : public Behaviour {
public:
    unsigned hooks() const override { return 0; }
    // Unlike Eraser, this takes the whole object out, collider included, so the overlap itself
    // ends.
    void onTriggerEnter(Collider& other) override { other.gameObject().setActive(false); }
};

TEST_F(TriggerFixture, a_side_hidden_by_a_reaction_gets_no_enter_and_its_partner_gets_an_exit) {
    GameObject& z = volume("zone", Vec3(0));
    z.addComponent<Hider>();
    ball("ball", Vec3(0.2f, 0, 0));
    stepPhysics();
    EXPECT_EQ(takeLog(log), (Log{"zone.enter(ball)"}));
    // The first step had begun the overlap before the ball was hidden. This one finds the ball
    // gone and tells the zone, while the ball, never told of an entry, hears no exit either.
    stepPhysics();
    EXPECT_EQ(takeLog(log), (Log{"zone.exit(ball)"}));
}

TEST_F(TriggerFixture, disabled_behaviours_still_hear_triggers) {
    GameObject& z = volume("zone", Vec3(0));
    // Only the behaviour is disabled. Disabling the collider instead would end the overlap, as the
    // endings above show.
    z.getComponent<PhysicsProbe>()->setEnabled(false);
    ball("ball", Vec3(0.2f, 0, 0));
    stepPhysics();
    EXPECT_EQ(takeLog(log), (Log{"zone.enter(ball)", "ball.enter(zone)"}));
}

class Thrower : public Behaviour {
public:
    // The log line expected below begins with this name, followed by the event, the object's name
    // and the exception's text.
    const char* typeName() const override { return "Thrower"; }
    unsigned hooks() const override { return 0; }
    void onTriggerEnter(Collider&) override { throw std::runtime_error("bad reaction"); }
};

TEST_F(TriggerFixture, a_failing_reaction_is_logged_and_the_others_still_run) {
    GameObject& z = volume("zone", Vec3(0));
    // On the zone, the side that runs first, so the ball's line shows that the exception did not
    // cut short the rest of the step.
    z.addComponent<Thrower>();
    ball("ball", Vec3(0.2f, 0, 0));
    stepPhysics();
    EXPECT_EQ(takeLog(log), (Log{"zone.enter(ball)", "ball.enter(zone)"}));
    EXPECT_EQ(engine.log().all(), (Log{"error: Thrower.onTriggerEnter on 'zone' failed: bad reaction"}));
}

TEST_F(TriggerFixture, colliders_of_one_object_or_one_moving_character_never_pair) {
    GameObject& c = ball("character", Vec3(0));
    c.addComponent<CharacterMotor>();
    // This trigger overlaps the solid sphere on the same object, and the foot's trigger overlaps
    // both from a child object. Either pairing would be logged, since both objects carry a probe.
    c.addComponent<BoxCollider>().setTrigger(true);
    GameObject& foot = engine.createObject("foot", &c);
    foot.addComponent<SphereCollider>().setTrigger(true);
    foot.addComponent<PhysicsProbe>(log);
    stepPhysics();
    EXPECT_TRUE(takeLog(log).empty());
}

TEST_F(TriggerFixture, the_body_a_child_collider_moves_with_hears_its_events_too) {
    volume("goal", Vec3(0));
    GameObject& car = engine.createObject("car");
    car.transform().setPosition(Vec3(10, 0, 0));
    car.addComponent<Rigidbody>();
    car.addComponent<PhysicsProbe>(log);
    // Passing false keeps the local position, so the bumper jumps from the goal to the car at x =
    // 10 and the first step finds no overlap.
    ball("bumper", Vec3(0)).setParent(&car, false);
    stepPhysics();
    car.transform().setPosition(Vec3(0.5f, 0, 0));
    stepPhysics();
    // The car has no collider of its own and hears through its body, after the two direct sides.
    // The goal's event names the bumper, not the car.
    EXPECT_EQ(takeLog(log), (Log{"goal.enter(bumper)", "bumper.enter(goal)", "car.enter(goal)"}));
}

TEST_F(TriggerFixture, solid_touch_by_a_moving_character_is_one_collision_on_both_sides) {
    GameObject& wall = engine.createObject("wall");
    wall.transform().setPosition(Vec3(0, 0, 3));
    wall.addComponent<BoxCollider>().setSize(Vec3(10, 2, 1));
    wall.addComponent<PhysicsProbe>(log);
    GameObject& c = ball("walker", Vec3(0));
    auto& motor = c.addComponent<CharacterMotor>();
    engine.step();
    // Called once only: the test counts on the motor to keep walking through all 120 frames. The
    // long push against the wall must still give one hit per side.
    motor.move(Vec3(0, 0, 1), false, false);
    engine.runFrames(120);  // walks up to the wall and keeps pushing
    EXPECT_EQ(takeLog(log), (Log{"wall.hit(walker)", "walker.hit(wall)"}));
}

// Neither object has a body or a motor and neither is a trigger, so their overlap has nothing to
// report, although both carry probes.
TEST_F(TriggerFixture, two_still_solids_never_report_a_collision) {
    GameObject& a = engine.createObject("a");
    a.addComponent<BoxCollider>();
    a.addComponent<PhysicsProbe>(log);
    ball("b", Vec3(0.2f, 0, 0));
    engine.runFrames(10);
    EXPECT_TRUE(takeLog(log).empty());
}

TEST_F(TriggerFixture, a_scene_load_forgets_the_scene_and_keeps_the_survivors) {
    // The callbacks build their volume at load time, so the zone is first seen after the ball and
    // the keeper, and its probe writes to the same log.
    engine.scenes().registerScene("One", [this](Engine&) { volume("zone", Vec3(0)); });
    engine.scenes().registerScene("Two", [this](Engine&) { volume("zone2", Vec3(50, 0, 0)); });
    GameObject& b = ball("ball", Vec3(0.2f, 0, 0));
    GameObject& keeper = volume("keeper", Vec3(0));  // survives and overlaps the ball throughout
    b.dontDestroyOnLoad();
    keeper.dontDestroyOnLoad();
    ASSERT_TRUE(engine.loadSceneNow("One"));
    stepPhysics();
    // Events run in the order the colliders were first seen: ball, keeper, zone.
    EXPECT_EQ(takeLog(log), (Log{"ball.enter(keeper)", "keeper.enter(ball)", "ball.enter(zone)", "zone.enter(ball)",
                                 "keeper.enter(zone)", "zone.enter(keeper)"}));

    // The scene's zone goes with the scene; no event names it afterwards.
    ASSERT_TRUE(engine.loadSceneNow("Two"));
    // An empty log here shows two things: the removed zone sends no exits, and the overlap of ball
    // and keeper lasts through the load without entering again.
    stepPhysics();
    EXPECT_TRUE(takeLog(log).empty());
    // One move leaves the keeper and reaches zone2 in the same step; the exits are logged before
    // the entries.
    b.transform().setPosition(Vec3(50, 0, 0));
    stepPhysics();
    EXPECT_EQ(takeLog(log), (Log{"ball.exit(keeper)", "keeper.exit(ball)", "ball.enter(zone2)", "zone2.enter(ball)"}));
}

}  // namespace
