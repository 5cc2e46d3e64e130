// The car's door follows its flag at the physics step; the engine clips
// play on request.
#include <gtest/gtest.h>

#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "platform/Operations.h"
#include "vehicles/CarControl.h"

namespace {

// Counts the physics steps the engine has run.
class FixedStepCounter : public bc::Behaviour {
public:
    // Asks the engine for the fixed update only. The door test relies on this counter to know when
    // a physics step has run.
    unsigned hooks() const override { return kFixedUpdate; }
    void fixedUpdate() override { ++steps; }
    int steps = 0;
};

class CarControlTest : public ::testing::Test {
protected:
    // The engine owns all these objects, and the raw pointers are valid only while it lives. The
    // door animator sits on the same object as the control, which is where the control is expected
    // to find it.
    CarControlTest() {
        car = &engine.createObject("car");
        door = &car->addComponent<bc::Animator>();
        control = &car->addComponent<CarControl>();
        counter = &engine.createObject("counter").addComponent<FixedStepCounter>();
    }

    // Goes through the operation table by name instead of calling the method directly. The lookup
    // result is used unchecked, so the name must exist.
    void call(const char* operation) { bc::findOperation(control->operations(), operation)->invoke(*control, 0); }

    bc::Engine engine;
    bc::GameObject* car = nullptr;
    bc::Animator* door = nullptr;
    CarControl* control = nullptr;
    FixedStepCounter* counter = nullptr;
};

TEST_F(CarControlTest, TakesItsAnimatorAndThePlayerAtStart) {
    bc::GameObject& player = engine.createObject("player");
    player.setTag("Player");
    // The first frame runs the start code, so the player must be created and tagged before it.
    engine.step();
    EXPECT_EQ(control->_animator, door);
    EXPECT_EQ(control->objPlayer, &player);
}

TEST_F(CarControlTest, DoorFollowsTheFlagAtTheNextPhysicsStepNotTheNextFrame) {
    // Short frames, so that most frames run no physics step.
    constexpr double kShortFrame = 0.004;
    engine.step(kShortFrame);
    // Each value differs from the one before, and the door begins closed, so !open is always the
    // state it should still have.
    for (bool open : {true, false, true}) {
        control->openDoor = open;
        int stepsBefore = counter->steps;
        int framesWithoutStep = 0;
        // Runs frame by frame until the counter moves. The door is checked before each frame, so a
        // change made without a physics step would fail at once.
        while (counter->steps == stepsBefore) {
            EXPECT_EQ(door->getBool("Open"), !open) << "no physics step yet, the door keeps its state";
            engine.step(kShortFrame);
            if (counter->steps == stepsBefore) ++framesWithoutStep;
        }
        EXPECT_EQ(door->getBool("Open"), open);
        // If every frame ran a physics step, following the frame and following the step would look
        // the same, and the test would prove nothing.
        EXPECT_GT(framesWithoutStep, 0) << "the test needs frames between physics steps";
    }
}

TEST_F(CarControlTest, CarWithoutAnAnimatorShowsNothingAndKeepsRunning) {
    auto& plain = engine.createObject("car without a door").addComponent<CarControl>();
    engine.step();
    plain.openDoor = true;
    // Several full-length frames with the flag set give the physics step a chance to run without
    // an animator.
    for (int i = 0; i < 10; ++i) engine.step();
    EXPECT_EQ(plain._animator, nullptr);
    EXPECT_EQ(engine.log().errorCount(), 0);
}

TEST_F(CarControlTest, EngineStartPlaysItsClipForTheClipLengthAndSetsTheFlags) {
    auto& source = car->addComponent<bc::AudioSource>();
    source.setLoop(true);  // would play on if the sequence did not stop it
    source.setClipLength(1.5f);
    control->startStopEng = &source;
    control->engineStart = "engine start";
    control->engineStopped = true;
    engine.step();
    // Empties the list of sounds so that the next reading holds just what EngineStart plays.
    engine.audio().takeRecent();

    call("EngineStart");
    EXPECT_TRUE(control->engineStarted);
    EXPECT_FALSE(control->engineStopped);
    EXPECT_EQ(engine.audio().takeRecent(), std::vector<std::string>{"engine start@1"});
    // At 60 frames per second, 80 frames are about 1.33 s, short of the 1.5 s clip. The 15 below
    // bring it to about 1.58 s, just past its end.
    for (int i = 0; i < 80; ++i) engine.step();
    EXPECT_TRUE(source.isPlaying());
    for (int i = 0; i < 15; ++i) engine.step();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(CarControlTest, EngineStopSetsTheFlagsTheOtherWay) {
    auto& source = car->addComponent<bc::AudioSource>();
    control->startStopEng = &source;
    control->engineStop = "engine stop";
    // Set beforehand so that the stop has a flag to clear.
    control->engineStarted = true;
    engine.step();
    call("EngineStop");
    EXPECT_FALSE(control->engineStarted);
    EXPECT_TRUE(control->engineStopped);
    EXPECT_EQ(source.clip(), "engine stop");
}

TEST_F(CarControlTest, EngineSequenceWithoutASourceWarnsAndStillSetsTheFlags) {
    engine.step();
    // No audio source is assigned here. The flags must change all the same, and nothing may be
    // logged as an error.
    call("EngineStart");
    EXPECT_TRUE(control->engineStarted);
    EXPECT_EQ(engine.log().errorCount(), 0);
}

}  // namespace
