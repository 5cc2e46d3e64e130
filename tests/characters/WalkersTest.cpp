// The characters the player does not steer: followers, walkers, sitters.
#include <gtest/gtest.h>

#include "characters/CarWalk.h"
#include "characters/FollowPlayer.h"
#include "characters/FollowePerson.h"
#include "characters/PersonSit.h"
#include "characters/PersonStand1.h"
#include "characters/WalkFixture.h"
#include "characters/personStand.h"
#include "characters/sittingon.h"
#include "characters/walkingPlayer.h"
#include "platform/Animator.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/Engine.h"
#include "platform/NavAgent.h"

namespace {

// Puts followers, walkers and sitters into a bare engine, steps it and reads the result from their
// position, navigation agent and animator flags. The scripts are wired by hand through their
// public fields, and sensor events are passed straight to onTriggerEnter(). Distances and frame
// counts are tied by a step of 1/60 s, so 60 frames are one second. The last group loads real
// stages instead, because PersonStand1 behaves differently by stage once it has a director.
class Walkers : public ::testing::Test {
protected:
    bc::GameObject* object(const std::string& name, bc::Vec3 at) {
        bc::GameObject& o = engine.createObject(name);
        o.transform().setPosition(at);
        return &o;
    }
    // A character on a navigation agent with a 1 m stopping distance.
    bc::GameObject* walker(const std::string& name, bc::Vec3 at) {
        bc::GameObject* o = object(name, at);
        o->addComponent<bc::Animator>();
        auto& agent = o->addComponent<bc::NavAgent>();
        agent.stoppingDistance = 1;
        agent.speed = 2;
        return o;
    }
    bool walking(bc::GameObject* o) { return o->getComponent<bc::Animator>()->getBool("walk"); }
    bc::NavAgent& agent(bc::GameObject* o) { return *o->getComponent<bc::NavAgent>(); }
    // The collider is handed directly to onTriggerEnter(), so its size and place at the origin do
    // not matter; the script sees only the tag.
    bc::Collider& tagged(const std::string& tag) {
        bc::GameObject* o = object("tagged " + tag, {0, 0, 0});
        o->setTag(tag);
        auto& c = o->addComponent<bc::CapsuleCollider>();
        c.setTrigger(true);
        return c;
    }

    bc::Engine engine;
};

struct FollowCase {
    float distance;
    bool walks;
};

// Joins the helpers of Walkers to the parameter interface, so that one TEST_P body serves each
// distance.
class FollowerDistance : public Walkers, public ::testing::WithParamInterface<FollowCase> {};

// With a stopping distance of 1 m the follower stands up to exactly 2 m.
TEST_P(FollowerDistance, StandsWithinStoppingDistancePlusOne) {
    const FollowCase& c = GetParam();
    bc::GameObject* leader = object("leader", {0, 0, 0});
    // The distance that counts is the one to the leader, not to this point. With the partner at x
    // = 2 the leader is 2 m away and this point 2.5 m, yet the partner must stand.
    bc::GameObject* followPoint = object("follow point", {0, 0, -1.5f});
    bc::GameObject* partner = walker("partner", {c.distance, 0, 0});
    auto& follower = partner->addComponent<FollowPlayer>();
    follower.target = &leader->transform();
    follower.desti = followPoint;
    engine.step();
    EXPECT_FLOAT_EQ(follower.distance, c.distance);
    EXPECT_EQ(walking(partner), c.walks);
    // The agent is switched together with the walk: off while standing, on while walking.
    EXPECT_EQ(agent(partner).enabled(), c.walks);
}

INSTANTIATE_TEST_SUITE_P(AroundTwoMetres, FollowerDistance,
                         ::testing::Values(FollowCase{1.0f, false}, FollowCase{2.0f, false}, FollowCase{2.01f, true},
                                           FollowCase{5.0f, true}),
                         [](const auto& info) {
                             // Test names may not hold a decimal point, so the distance is written
                             // in centimetres: 2.01 becomes At201cm, distinct from At200cm.
                             return "At" + std::to_string(static_cast<int>(info.param.distance * 100)) + "cm";
                         });

// The follow point lies 0.5 m behind here: the agent stops 1 m short of it,
// within the 2 m at which the follower stands.
TEST_F(Walkers, AFollowerWalksToItsFollowPointFacingTheLeaderAndStopsNearIt) {
    bc::GameObject* leader = object("leader", {0, 0, 0});
    bc::GameObject* followPoint = object("follow point", {0, 0, -0.5f});
    bc::GameObject* partner = walker("partner", {0, 0, -10});
    auto& follower = partner->addComponent<FollowPlayer>();
    follower.target = &leader->transform();
    follower.desti = followPoint;
    engine.runFrames(2);
    EXPECT_EQ(agent(partner).destination(), bc::Vec3(0, 0, -0.5f));
    EXPECT_TRUE(walking(partner));
    // From 10 m away the partner has about 8 m to cover before it is within 2 m. At 2 m/s that
    // takes some 4 s, so six seconds leave room to spare.
    engine.runFrames(60 * 6);
    EXPECT_LE(follower.distance, 2.0f);
    EXPECT_FALSE(walking(partner));
    EXPECT_FALSE(agent(partner).enabled());
}

TEST_F(Walkers, TheFollowerStartsFacingItsTargetAndTakesItsOwnParts) {
    bc::GameObject* leader = object("leader", {10, 0, 0});
    bc::GameObject* partner = walker("partner", {0, 0, 0});
    auto& follower = partner->addComponent<FollowPlayer>();
    follower.target = &leader->transform();
    // Neither anim nor Agent is set by the test; the first step has to fill them from the
    // follower's own object.
    engine.step();
    EXPECT_EQ(follower.anim, partner->getComponent<bc::Animator>());
    EXPECT_EQ(follower.Agent, &agent(partner));
    // Yaw 0 looks along +z, so a target on +x means a turn of 90 degrees.
    EXPECT_NEAR(partner->transform().eulerAngles().y, 90, 1e-3);
}

TEST_F(Walkers, AWalkingPartnerWithinTwoMetresStopsWalkingButKeepsItsAgent) {
    bc::GameObject* leader = object("leader", {0, 0, 0});
    bc::GameObject* partner = walker("partner", {1.5f, 0, 0});
    // From here on this local hides the fixture's walker() helper, so the partner has to be made
    // before it.
    auto& walker = partner->addComponent<walkingPlayer>();
    walker.target = &leader->transform();
    walker.desti = leader;
    partner->getComponent<bc::Animator>()->setBool("walk", true);
    engine.step();
    EXPECT_FALSE(walking(partner));
    // This is where walkingPlayer differs from FollowPlayer, which switches its agent off when it
    // stands.
    EXPECT_TRUE(agent(partner).enabled()) << "the agent keeps its state";

    // The agent is switched off by hand so that the step beyond 2 m has to switch it on again.
    agent(partner).setEnabled(false);
    partner->transform().setPosition({2.5f, 0, 0});
    engine.step();
    EXPECT_TRUE(walking(partner));
    EXPECT_TRUE(agent(partner).enabled());
}

// Beyond 3.5 m it steps along its own facing at 6 m/s, then turns to face.
TEST_F(Walkers, ATrailingPersonStepsAlongItsFacingAtSixMetresASecond) {
    bc::GameObject* man = object("old man", {0, 0, 20});
    bc::GameObject* dog = object("dog", {0, 0, 0});
    dog->addComponent<bc::Animator>();
    auto& trail = dog->addComponent<FollowePerson>();
    trail.FollowTarget = &man->transform();
    engine.runFrames(30);
    // 30 frames are half a second, which at 6 m/s gives 3 m. There is no navigation agent here;
    // the script moves the object itself.
    EXPECT_NEAR(dog->transform().position().z, 3.0f, 1e-3);
    EXPECT_TRUE(walking(dog));
    engine.runFrames(60 * 5);
    // One frame covers 0.1 m, so the last step can carry the dog at most that far inside 3.5 m.
    // The tolerance of 0.11 allows for this.
    EXPECT_NEAR(trail.distance, 3.5f, 0.11f);
    EXPECT_LE(trail.distance, 3.5f);
    EXPECT_FALSE(walking(dog));
}

// PersonStand1 steps at 3 m/s and stops within 1 m (without a director it
// neither sits nor retargets).
TEST_F(Walkers, AWalkingUpPersonStopsWithinOneMetre) {
    bc::GameObject* table = object("table", {6, 0, 0});
    bc::GameObject* mother = object("mother", {0, 0, 0});
    mother->addComponent<bc::Animator>();
    // The script steps along its own facing, so the mother is first turned towards the table on
    // +x.
    mother->transform().setEulerAngles({0, 90, 0});
    auto& stand = mother->addComponent<PersonStand1>();
    stand.target = &table->transform();
    engine.runFrames(60);
    EXPECT_NEAR(mother->transform().position().x, 3.0f, 1e-2);
    engine.runFrames(120);
    EXPECT_LE(stand.distance, 1.0f);
    // A frame covers 0.05 m, so the stop falls between about 0.95 and 1 m. The lower bound shows
    // that she does not walk on after coming within range.
    EXPECT_GT(stand.distance, 0.94f);
    EXPECT_FALSE(walking(mother));
}

TEST_F(Walkers, APersonWalkingUpSitsWhereTheSensorMeetsIt) {
    bc::GameObject* bench = object("bench", {0, 0, 10});
    bc::GameObject* pond = object("pond", {0, 0, 20});
    bc::GameObject* man = walker("old man", {0, 0, 0});
    auto& stand = man->addComponent<personStand>();
    stand.desti = bench;
    stand.target = &pond->transform();
    engine.step();
    EXPECT_TRUE(walking(man));
    EXPECT_EQ(agent(man).destination(), bc::Vec3(0, 0, 10));
    // The script answers to "gway" here, while sittingon below ignores that tag and answers to
    // "away". The two are easily mixed up.
    stand.onTriggerEnter(tagged("away"));
    EXPECT_TRUE(walking(man)) << "only \"gway\" seats him";
    stand.onTriggerEnter(tagged("gway"));
    EXPECT_FALSE(walking(man));
    EXPECT_TRUE(man->getComponent<bc::Animator>()->getBool("sit"));
}

TEST_F(Walkers, ASeatedPersonSits) {
    bc::GameObject* someone = object("someone", {});
    auto& anim = someone->addComponent<bc::Animator>();
    someone->addComponent<PersonSit>();
    engine.step();
    EXPECT_TRUE(anim.getBool("sit"));
}

TEST_F(Walkers, APersonSitsDownWhenTheVanArrives) {
    bc::GameObject* seat = object("stop bench", {3, 0, 4});
    seat->transform().setEulerAngles({0, 180, 0});
    bc::GameObject* girl = object("girl", {0, 0, 0});
    auto& anim = girl->addComponent<bc::Animator>();
    anim.setBool("walk", true);
    auto& sit = girl->addComponent<sittingon>();
    // The test steps no frame before the events, so the animator is assigned by hand and not left
    // to a start-up step.
    sit.anim = &anim;
    sit.sitpos = &seat->transform();
    sit.onTriggerEnter(tagged("gway"));
    EXPECT_EQ(girl->transform().position(), bc::Vec3(0, 0, 0));
    sit.onTriggerEnter(tagged("away"));
    EXPECT_FALSE(anim.getBool("walk"));
    EXPECT_TRUE(anim.getBool("sit1"));
    EXPECT_EQ(girl->transform().position(), bc::Vec3(3, 0, 4));
    // A quaternion and its negative are the same rotation, hence the absolute value; near 1 means
    // that the girl faces as the bench does.
    EXPECT_GT(std::abs(glm::dot(girl->transform().rotation(), seat->transform().rotation())), 0.9999f);
}

TEST_F(Walkers, ACarOnItsPathDrivesToItsStop) {
    bc::GameObject* stop = object("van stop", {0, 0, 8});
    bc::GameObject* van = walker("van", {0, 0, 0});
    auto& path = van->addComponent<CarWalk>();
    path.Agent = &agent(van);
    path.desti = stop;
    engine.runFrames(60 * 6);
    // The stop is at z = 8 and the agent halts 1 m short of it, at 7. Those 7 m take about 3.5 s
    // at 2 m/s, well within the six seconds.
    EXPECT_NEAR(van->transform().position().z, 7.0f, 0.05f) << "it stops at the agent's stopping distance";
}

}  // namespace

namespace walk_test {
namespace {

// Gives PersonStand1 a real director, which it needs in order to know the stage.
class PersonStandInStages : public WalkTest {
protected:
    // Call this after playStage(), since it takes the director and the target from the loaded
    // stage. The script gets its animator at the next step.
    PersonStand1& figure(const std::string& name) {
        bc::GameObject& o = engine.createObject(name);
        o.addComponent<bc::Animator>();
        auto& s = o.addComponent<PersonStand1>();
        s.GM = &gm();
        // A neutral starting target: if the script changes it to the dealer or the partner, the
        // comparison shows it.
        s.target = &gm().stageChild(1)->transform();
        return s;
    }
};

TEST_F(PersonStandInStages, SitsOnlyInStageZero) {
    for (int stage : {0, 3}) {
        playStage(stage);
        PersonStand1& mother = figure("mother");
        engine.step();
        EXPECT_EQ(mother.anim->getBool("sit"), stage == 0) << stage;
    }
}

TEST_F(PersonStandInStages, RetargetsByNameOnlyInStagesThreeAndEight) {
    for (int stage : {0, 3, 8, 10}) {
        SCOPED_TRACE(stage);
        playStage(stage);
        PersonStand1& man = figure("ManA");
        PersonStand1& woman = figure("WomanA");
        PersonStand1& other = figure("Bystander");
        bc::Transform* scene = &gm().stageChild(1)->transform();
        engine.step();
        // In these two stages the object's name picks the target: "ManA" goes to the dealer,
        // "WomanA" to the partner, and another name keeps what it had.
        const bool retargets = stage == 3 || stage == 8;
        EXPECT_EQ(man.target, retargets ? &gm().Dealer->transform() : scene);
        EXPECT_EQ(woman.target, retargets ? &gm().partner()->transform() : scene);
        EXPECT_EQ(other.target, scene);
    }
}

TEST_F(PersonStandInStages, TheSensorSwapsTheBystanderSets) {
    // Pair 1 is chosen because the hidden index depends on the pair: 1 + 5 = 6.
    playStage(3, 1);
    PersonStand1& s = figure("Bystander");
    // Both neighbours are switched on, so hiding the wrong one of the two would show up.
    gm().otherPLayers[6]->setActive(true);
    gm().otherPLayers[5]->setActive(true);
    bc::GameObject& sensor = engine.createObject("sensor");
    sensor.setTag("gway");
    auto& volume = sensor.addComponent<bc::CapsuleCollider>();
    volume.setTrigger(true);
    s.onTriggerEnter(volume);
    EXPECT_FALSE(shown(gm().otherPLayers[6])) << "pair 1: otherPLayers[pno + 5]";
    EXPECT_TRUE(shown(gm().otherPLayers[5]));
    EXPECT_TRUE(shown(gm().stageChild(4)));
}

}  // namespace
}  // namespace walk_test
