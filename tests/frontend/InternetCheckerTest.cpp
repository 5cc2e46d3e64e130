/*
 * Checks the connection watcher and the status log against a simulated network whose answers a
 * test can change at will. The fixture wires a checker to a hidden panel and runs one frame, which
 * already makes the first probe, so probe counts start from 1. Tests then switch the outcome, run
 * frames, and follow the panel, the time scale and the two connection flags. The status log reads
 * the checker's state and writes at physics steps, which is why it needs game time to be running.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "frontend/InternetChecker.h"
#include "frontend/TestScript.h"
#include "platform/Engine.h"
#include "platform/services/SimulatedReachability.h"

namespace {

using Lines = std::vector<std::string>;
// Turns seconds into frame counts, so 4.9 seconds are 294 steps and 0.2 seconds are 12.
constexpr int kFramesPerSecond = 60;

// A checker with its panel on the simulated network, started.
class InternetCheckerTest : public ::testing::Test {
protected:
    InternetCheckerTest() {
        // The simulated network has to be in place before the closing step, because the checker
        // probes as soon as it starts. The address and panel are set before that step for the same
        // reason.
        engine.setService<bc::Reachability>(reachability);
        bc::GameObject& object = engine.createObject("InternetChecker");
        checker = &object.addComponent<InternetChecker>();
        checker->address = "http://probe.test/generate";
        panel = &engine.createObject("ConnectionProblemPanel", &object);
        panel->setActive(false);
        checker->connectionPanel = panel;
        engine.step();
    }

    // Runs frames until done() holds, at most `seconds`; the seconds it took.
    template <class Done>
    double runUntil(Done done, double seconds) {
        // Measured in real time, since game time stands still while the checker has set the time
        // scale to 0. The limit is counted in frames, so the loop ends even if done() stays false.
        const double start = engine.time().realtime;
        for (int frame = 0; frame < seconds * kFramesPerSecond && !done(); ++frame) engine.step();
        return engine.time().realtime - start;
    }
    void runSeconds(double seconds) { engine.runFrames(static_cast<int>(seconds * kFramesPerSecond)); }
    bool panelShown() const { return panel->activeSelf(); }

    bc::Engine engine;
    // Shared with the engine, so a test can change the network after the checker has started using
    // it. The two raw pointers below refer to objects that the engine owns.
    std::shared_ptr<bc::SimulatedReachability> reachability = std::make_shared<bc::SimulatedReachability>();
    InternetChecker* checker = nullptr;
    bc::GameObject* panel = nullptr;
};

TEST_F(InternetCheckerTest, NetworkLostDuringPlayPausesBehindThePanelUntilTheNextCheckFindsItBack) {
    ASSERT_EQ(reachability->probeCount(), 1) << "checks at once";
    EXPECT_TRUE(checker->hasInternetConnection);
    EXPECT_TRUE(checker->isInternetOn);
    EXPECT_FALSE(panelShown());
    // Moves off the moment of a check, so the loss falls between two of them and has to wait for
    // the next one, at most one interval away.
    runSeconds(1.3);

    reachability->setNetwork(false);
    const double tookToShow = runUntil([&] { return panelShown(); }, 6);
    ASSERT_TRUE(panelShown());
    EXPECT_LE(tookToShow, InternetChecker::kCheckInterval);
    EXPECT_EQ(engine.timeScale(), 0.0f);
    EXPECT_FALSE(checker->isInternetOn);
    EXPECT_FALSE(checker->hasInternetConnection);
    // Game time is frozen from here on, yet the checker must go on checking; if its interval ran
    // on game time, the pause could not end by itself.
    const double pausedAt = engine.time().time;
    runSeconds(7);
    EXPECT_EQ(engine.time().time, pausedAt) << "the game stays paused while offline";
    EXPECT_TRUE(panelShown());

    reachability->setNetwork(true);
    const double tookToHide = runUntil([&] { return !panelShown(); }, 6);
    EXPECT_FALSE(panelShown());
    EXPECT_LE(tookToHide, InternetChecker::kCheckInterval);
    EXPECT_EQ(engine.timeScale(), 1.0f);
    EXPECT_TRUE(checker->hasInternetConnection);
    engine.step();
    EXPECT_GT(engine.time().time, pausedAt) << "time runs again";
}

TEST_F(InternetCheckerTest, ChecksTheSetAddressEveryFiveSeconds) {
    // The first check was at the start, so nothing new happens up to 4.9 seconds; the second has
    // come by 5.1 and the third by 10.1.
    runSeconds(4.9);
    EXPECT_EQ(reachability->probeCount(), 1);
    runSeconds(0.2);
    EXPECT_EQ(reachability->probeCount(), 2);
    runSeconds(5);
    EXPECT_EQ(reachability->probeCount(), 3);
    EXPECT_EQ(reachability->lastAddress(), "http://probe.test/generate");
}

TEST_F(InternetCheckerTest, AnErrorAnswerPausesAndChecksAgainAtOnceThenAtTheUsualPace) {
    reachability->setOnlineOutcome(bc::ProbeResult::Unreachable);
    runUntil([&] { return panelShown(); }, 6);
    const int probes = reachability->probeCount();
    EXPECT_EQ(engine.timeScale(), 0.0f);
    EXPECT_FALSE(checker->hasInternetConnection);
    // The two flags differ here: isInternetOn says the device has a network, hasInternetConnection
    // says the address answered. With the network itself lost, both are false.
    EXPECT_TRUE(checker->isInternetOn) << "the device still has a network";

    // After a failure one probe follows in the very next frame, and only then does the five-second
    // wait apply again: still one extra at 4.9 seconds, two at 5.1.
    engine.step();
    EXPECT_EQ(reachability->probeCount(), probes + 1) << "the checks start over at once";
    runSeconds(4.9);
    EXPECT_EQ(reachability->probeCount(), probes + 1) << "a site that keeps failing is not asked every frame";
    runSeconds(0.2);
    EXPECT_EQ(reachability->probeCount(), probes + 2);

    reachability->setOnlineOutcome(bc::ProbeResult::Reachable);
    runUntil([&] { return !panelShown(); }, 6);
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(engine.timeScale(), 1.0f);
}

TEST_F(InternetCheckerTest, NoAnswerWithinThirtySecondsWarnsShowsThePanelAndStartsOver) {
    reachability->setOnlineOutcome(bc::ProbeResult::Pending);
    // The probe made at start has already succeeded, so the second is the first one that can hang.
    // Waiting for it puts the start of the thirty seconds at a known point.
    runUntil([&] { return reachability->probeCount() == 2; }, 6);
    const int probes = reachability->probeCount();
    engine.log().takeRecent();

    runSeconds(29.9);
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(reachability->probeCount(), probes) << "one probe, polled until its time-out";
    // Brings the total to 30.5 seconds, just past the limit, so the warning, the panel and the new
    // probe are all expected by now.
    runSeconds(0.6);
    EXPECT_TRUE(panelShown());
    const Lines log = engine.log().takeRecent();
    EXPECT_EQ(std::count(log.begin(), log.end(), "warning: TimeOut"), 1);
    EXPECT_EQ(engine.timeScale(), 1.0f) << "a time-out leaves the time scale alone";
    EXPECT_EQ(reachability->probeCount(), probes + 1) << "started over at once";
}

TEST_F(InternetCheckerTest, AGoodCheckLeavesAPauseOfTheGameAlone) {
    engine.setTimeScale(0);  // a pause panel of the game
    // The condition never holds, so this runs the full 11 seconds, long enough for two good
    // checks, either of which could wrongly lift the pause.
    runUntil([] { return false; }, 2 * InternetChecker::kCheckInterval + 1);
    EXPECT_EQ(engine.timeScale(), 0.0f) << "only the checker's own pause is lifted by a good check";
}

TEST_F(InternetCheckerTest, OneCheckerSurvivesSceneLoadsAndALaterCopyRemovesItself) {
    engine.scenes().registerScene("Next", [](bc::Engine& e) {
        e.createObject("InternetChecker").addComponent<InternetChecker>();
    });
    ASSERT_TRUE(engine.loadSceneNow("Next"));
    engine.step();
    EXPECT_EQ(InternetChecker::instance, checker);
    EXPECT_EQ(engine.findObjectsOfType<InternetChecker>(true).size(), 1u);
    // The panel is a child of the surviving checker's object, so it has to come through the load
    // with it.
    EXPECT_FALSE(panel->isDestroyed());
}

// ---- the status log ----

// Lines of the status log since the last call.
Lines statusLines(bc::Engine& engine) {
    // Other messages are dropped, and reading empties the log, so a call whose result is ignored
    // marks the start of a new count.
    Lines picked;
    for (const std::string& line : engine.log().takeRecent())
        if (line == "info: No Internet" || line == "info: Checking internet connection") picked.push_back(line);
    return picked;
}

TEST_F(InternetCheckerTest, StatusLogWritesAtEveryPhysicsStepWhileThereIsNoConnection) {
    engine.createObject("InternetStatusLog").addComponent<TestScript>();
    engine.step();
    engine.runFrames(30);
    EXPECT_TRUE(statusLines(engine).empty()) << "connected: nothing to say";

    // A failed answer, then a retry that hangs: a network, no connection,
    // and the game running.
    reachability->setOnlineOutcome(bc::ProbeResult::Unreachable);
    runUntil([&] { return !checker->hasInternetConnection; }, 6);
    // Set before the next step, because that step sends the retry; with the old outcome it would
    // fail again and pause the game, and a paused game takes no physics steps to count.
    reachability->setOnlineOutcome(bc::ProbeResult::Pending);
    engine.step();
    ASSERT_EQ(engine.timeScale(), 1.0f);
    statusLines(engine);
    runSeconds(1);
    EXPECT_EQ(statusLines(engine), Lines(50, "info: Checking internet connection")) << "50 physics steps a second";
}

// Builds its own engine because the fixture's first probe succeeds. Here the outcome is pending
// before the checker exists, so no network has been noted yet and the log picks the other message.
TEST(InternetStatusLog, SaysNoInternetWhileNoNetworkHasBeenSeen) {
    bc::Engine engine;
    auto pending = std::make_shared<bc::SimulatedReachability>();
    pending->setOnlineOutcome(bc::ProbeResult::Pending);
    engine.setService<bc::Reachability>(pending);
    engine.scenes().registerScene("Boot", [](bc::Engine& e) {
        e.createObject("InternetChecker").addComponent<InternetChecker>();
        e.createObject("InternetStatusLog").addComponent<TestScript>();
    });
    ASSERT_TRUE(engine.loadSceneNow("Boot"));
    engine.runFrames(2);
    statusLines(engine);
    engine.runFrames(kFramesPerSecond);
    EXPECT_EQ(statusLines(engine), Lines(50, "info: No Internet")) << "50 physics steps a second";
}

TEST_F(InternetCheckerTest, OnlyOneStatusLogRemainsWhenEverySceneLoadAddsOne) {
    engine.scenes().registerScene("WithStatusLog", [](bc::Engine& e) {
        e.createObject("InternetStatusLog").addComponent<TestScript>();
    });
    for (int load = 0; load < 4; ++load) {
        ASSERT_TRUE(engine.loadSceneNow("WithStatusLog"));
        // Gives a newly added copy time to start and remove itself before the next load adds
        // another.
        engine.runFrames(2);
    }
    EXPECT_EQ(engine.findObjectsOfType<TestScript>(true).size(), 1u);
}

}  // namespace
