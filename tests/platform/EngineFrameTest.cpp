// The frame model: the order of the phases, game time, sequences and
// deferred destruction, as the scene scripts rely on them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"

using namespace bc;

namespace frame_test {

// Appends every hook it receives to a shared list, so one list tells the
// order of the whole frame.
class Probe : public Behaviour {
public:
    // Holds the log by reference, so the list must outlive the probe, including its last onDisable
    // and onDestroy.
    explicit Probe(std::vector<std::string>& log, std::string name = "p") : log_(log), name_(std::move(name)) {}
    const char* typeName() const override { return "Probe"; }
    void awake() override { note("awake"); }
    void onEnable() override { note("onEnable"); }
    void onDisable() override { note("onDisable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void fixedUpdate() override { note("fixedUpdate"); }
    void lateUpdate() override { note("lateUpdate"); }
    void onDestroy() override { note("onDestroy"); }
    void note(const std::string& what) { log_.push_back(name_ + "." + what); }

    // The text is taken by value because the sequence keeps running after the caller's argument is
    // gone; a reference could dangle by the time it resumes.
    Sequence waitThenNote(double seconds, std::string what) {
        co_await wait(seconds);
        note(what);
    }
    Sequence everyFrame(int count) {
        for (int i = 0; i < count; ++i) {
            co_await nextFrame();
            note("tick");
        }
    }
    Sequence atEndOfFrame() {
        co_await endOfFrame();
        note("endOfFrame");
    }

private:
    std::vector<std::string>& log_;
    std::string name_;
};

struct FrameFixture : ::testing::Test {
    // The log outlives the engine: the probes still write to it when the
    // engine's objects go down.
    std::vector<std::string> log;
    // Declared after the log, so it is destroyed first.
    Engine engine;

    // The probe carries its object's name, which is how lines from several probes are told apart
    // in one list.
    Probe& probeOn(const std::string& objectName, GameObject* parent = nullptr) {
        GameObject& o = engine.createObject(objectName, parent);
        return o.addComponent<Probe>(log, objectName);
    }
    // Hands over the lines so far and leaves the log empty, so each check sees only what happened
    // since the last one.
    std::vector<std::string> take() {
        std::vector<std::string> out;
        out.swap(log);
        return out;
    }
};

}  // namespace frame_test

using namespace frame_test;

TEST_F(FrameFixture, PhasesRunInTheOrderOfTheFrame) {
    Probe& p = probeOn("p");
    // On an active object outside a scene builder, awake and onEnable run inside addComponent;
    // start waits for the first frame.
    EXPECT_EQ(take(), (std::vector<std::string>{"p.awake", "p.onEnable"}));
    // The end-of-frame sequence is started first on purpose: the order of the resumes must come
    // from the phase each one waits for, not from the order of starting.
    p.startSequence(p.atEndOfFrame());
    p.startSequence(p.everyFrame(1));
    // Two frames: 1/60 s each; the first fixed step (0.02 s) falls in frame 2.
    engine.step();
    // A next-frame wait resumes between update and lateUpdate.
    EXPECT_EQ(take(), (std::vector<std::string>{"p.start", "p.update", "p.tick", "p.lateUpdate", "p.endOfFrame"}));
    engine.step();
    // After two frames 0.033 s have passed, enough for one fixed step of 0.02 s, which runs ahead
    // of update. Start does not come again, and both sequences have ended.
    EXPECT_EQ(take(), (std::vector<std::string>{"p.fixedUpdate", "p.update", "p.lateUpdate"}));
}

// At 60 frames a second a wait takes seconds * 60 / scale frames: one second at half speed is 120,
// so 119 must pass in silence and the next must resume.
struct WaitCase {
    const char* name;
    double seconds;
    float scale;
    int framesBefore;  // frames that must pass without the resume
};

// Keeps the listed test names stable for test discovery.
void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }

// Takes the engine and log from the fixture and adds only the parameter, which is why it uses
// WithParamInterface rather than TestWithParam, itself a test base class.
class SequenceWaitTest : public FrameFixture, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(SequenceWaitTest, ResumesOnTheFirstFrameWhoseGameTimeHasReachedTheDeadline) {
    const WaitCase& c = GetParam();
    Probe& p = probeOn("p");
    // Gets awake and start out of the way, so that the count of frames begins with the wait.
    engine.step();
    take();
    engine.setTimeScale(c.scale);
    p.startSequence(p.waitThenNote(c.seconds, "resumed"));
    for (int i = 0; i < c.framesBefore; ++i) {
        engine.step();
        for (const auto& line : take()) ASSERT_NE(line, "p.resumed") << "resumed early at frame " << i + 1;
    }
    // This is frame framesBefore + 1, the one that has to resume. Checking both sides catches a
    // wait that ends late as well as one that ends early.
    engine.step();
    auto lines = take();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "p.resumed"), lines.end());
}

INSTANTIATE_TEST_SUITE_P(Waits, SequenceWaitTest,
                         ::testing::Values(WaitCase{"OneSecondAtSixtyFps", 1.0, 1.0f, 59},
                                           WaitCase{"HalfSpeedTakesTwiceAsLong", 1.0, 0.5f, 119},
                                           WaitCase{"ZeroWaitStillWaitsAFrame", 0.0, 1.0f, 0},
                                           WaitCase{"QuarterSecond", 0.25, 1.0f, 14}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrameFixture, AWaitNeverEndsAtScaleZeroWhileNextFrameStillResumes) {
    Probe& p = probeOn("p");
    engine.step();
    take();
    engine.setTimeScale(0);
    p.startSequence(p.waitThenNote(0.5, "resumed"));
    p.startSequence(p.everyFrame(3));
    // Ten seconds' worth of frames, far beyond the half-second wait, yet game time does not
    // advance at scale 0.
    engine.runFrames(600);
    auto lines = take();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "p.tick"), 3);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "p.resumed"), 0);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "p.fixedUpdate"), 0) << "no physics at scale 0";
    engine.setTimeScale(1);
    // The wait was only held up, not lost: half a second is 30 frames, with one to spare.
    engine.runFrames(31);
    lines = take();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "p.resumed"), 1);
}

TEST_F(FrameFixture, DeactivationStopsSequencesAndDisablingDoesNot) {
    Probe& hidden = probeOn("hidden");
    Probe& disabled = probeOn("disabled");
    engine.step();
    hidden.startSequence(hidden.waitThenNote(0.1, "resumed"));
    disabled.startSequence(disabled.waitThenNote(0.1, "resumed"));
    // Both probes wait for 0.1 s, about 6 frames, and are switched off in different ways: one
    // through its object, the other through the component alone.
    hidden.gameObject().setActive(false);
    disabled.setEnabled(false);
    engine.runFrames(20);
    auto lines = take();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "hidden.resumed"), 0);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "disabled.resumed"), 1);
    // Showing the object again must not revive the sequence; it would have to be started anew.
    hidden.gameObject().setActive(true);
    engine.runFrames(20);
    lines = take();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "hidden.resumed"), 0) << "a stopped sequence stays stopped";
}

TEST_F(FrameFixture, DeactivatingAParentStopsTheSequencesOfItsChildren) {
    GameObject& root = engine.createObject("root");
    Probe& child = probeOn("child", &root);
    engine.step();
    child.startSequence(child.waitThenNote(0.1, "resumed"));
    // Hidden and shown again with no frame between, so the sequences have to be dropped by
    // setActive itself; a check made once a frame would miss it.
    root.setActive(false);
    root.setActive(true);
    engine.runFrames(20);
    auto lines = take();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "child.resumed"), 0);
}

namespace {
// A director-like component with a fade and a conversation running side by side.
class Director : public Behaviour {
public:
    int fadeSteps = 0;
    int lines = 0;
    // Ten steps of 0.1 s take about one second; the conversation beside it takes five.
    Sequence fade() {
        for (int i = 0; i < 10; ++i) {
            co_await wait(0.1);
            ++fadeSteps;
        }
    }
    Sequence conversation() {
        for (int i = 0; i < 10; ++i) {
            co_await wait(0.5);
            ++lines;
        }
    }
};
}  // namespace

TEST_F(FrameFixture, StopAllSequencesStopsAFadeAndAConversationTogether) {
    auto& d = engine.createObject("director").addComponent<Director>();
    engine.step();
    d.startSequence(d.fade());
    d.startSequence(d.conversation());
    engine.runFrames(31);  // a little over half a second
    EXPECT_GT(d.fadeSteps, 0);
    // In 31 frames, 0.517 s, only the first wait of 0.5 s has passed.
    EXPECT_EQ(d.lines, 1);
    d.stopAllSequences();
    int fadeAtStop = d.fadeSteps;
    // Ten seconds would be enough for both sequences to run to their ends if either were still
    // alive.
    engine.runFrames(600);
    EXPECT_EQ(d.fadeSteps, fadeAtStop);
    EXPECT_EQ(d.lines, 1);
    // Stopping must also remove the entries, not just leave them waiting for ever.
    EXPECT_EQ(engine.sequences().countOf(&d), 0u);
}

namespace {
class SelfStopper : public Behaviour {
public:
    int after = 0;
    // Stops itself while its own body is running, so the coroutine must not be destroyed until it
    // next suspends. The second increment lies behind that suspension and must not be reached.
    Sequence run() {
        co_await wait(0.1);
        stopAllSequences();  // as a conversation's skip does from inside a step
        ++after;             // the current step still finishes
        co_await wait(0.1);
        ++after;
    }
};
}  // namespace

TEST_F(FrameFixture, ASequenceThatStopsItsOwnerFinishesOnlyItsCurrentStep) {
    auto& s = engine.createObject("s").addComponent<SelfStopper>();
    engine.step();
    s.startSequence(s.run());
    // One second, well past the 0.2 s at which the second wait would have ended.
    engine.runFrames(60);
    EXPECT_EQ(s.after, 1);
    EXPECT_EQ(engine.sequences().countOf(&s), 0u);
}

namespace {
class Nested : public Behaviour {
public:
    std::vector<std::string> order;
    Sequence inner() {
        order.push_back("inner begins");
        co_await wait(0.2);
        order.push_back("inner ends");
    }
    // Awaiting inner() directly, without startSequence, makes the outer sequence go on only when
    // the inner one has finished.
    Sequence outer() {
        order.push_back("outer begins");
        co_await inner();
        order.push_back("outer ends");
    }
};
}  // namespace

TEST_F(FrameFixture, StartRunsTheBodyAtOnceUpToTheFirstWaitAndNestedSequencesRunInline) {
    auto& n = engine.createObject("n").addComponent<Nested>();
    engine.step();
    n.startSequence(n.outer());
    // No frame has been stepped since startSequence, so both beginnings ran inside that call.
    EXPECT_EQ(n.order, (std::vector<std::string>{"outer begins", "inner begins"}));
    // The inner wait of 0.2 s is 12 frames; one more is allowed. The outer sequence adds no wait
    // of its own.
    engine.runFrames(13);
    EXPECT_EQ(n.order.back(), "outer ends");
}

TEST_F(FrameFixture, ADestroyedChildStillCountsUntilTheEndOfTheFrame) {
    GameObject& list = engine.createObject("list");
    GameObject& first = engine.createObject("goal0", &list);
    engine.createObject("goal1", &list);
    engine.step();
    engine.destroy(&first);
    engine.destroy(&first);  // twice is harmless
    // Scripts that count or index children in the frame of a destroy still see the old list; it
    // shrinks only at the end of the frame.
    EXPECT_EQ(list.childCount(), 2);
    EXPECT_EQ(list.child(0), &first);
    EXPECT_TRUE(first.isPendingDestroy());
    EXPECT_FALSE(first.isDestroyed());
    engine.step();
    EXPECT_EQ(list.childCount(), 1);
    EXPECT_EQ(list.child(0)->name(), "goal1");
    // The flag is read through the old reference, so the engine has to keep the object's storage
    // beyond the frame that destroyed it.
    EXPECT_TRUE(first.isDestroyed());
}

TEST_F(FrameFixture, ADestroyedComponentRunsNothingNewAndGetsOnDestroyAtTheEnd) {
    Probe& p = probeOn("p");
    engine.step();
    take();
    engine.destroy(&p);
    // Until the frame ends the component can still be looked up, although it is already marked for
    // destruction.
    EXPECT_EQ(p.gameObject().getComponent<Probe>(), &p);
    engine.step();
    // Neither update nor lateUpdate appears, though the frame was run after the destroy call.
    EXPECT_EQ(take(), (std::vector<std::string>{"p.onDisable", "p.onDestroy"}));
    EXPECT_EQ(p.gameObject().getComponent<Probe>(), nullptr);
}

TEST_F(FrameFixture, StartRunsOnceWhenTheComponentIsFirstEnabledOnAnActiveObject) {
    GameObject& o = engine.createObject("o");
    o.setActive(false);
    // Added to a hidden object, so awake is put off until the object is first shown.
    auto& p = o.addComponent<Probe>(log, "p");
    engine.runFrames(3);
    EXPECT_TRUE(take().empty()) << "nothing runs on a hidden object, not even awake";
    o.setActive(true);
    engine.step();
    // A second hiding and showing brings onEnable again, but awake and start belong to the first
    // time only.
    o.setActive(false);
    o.setActive(true);
    engine.step();
    auto lines = take();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "p.awake"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "p.start"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "p.onEnable"), 2);
    (void)p;
}

TEST_F(FrameFixture, LookupSeesActiveObjectsOnly) {
    GameObject& a = engine.createObject("door");
    a.setTag("bathDoor");
    EXPECT_EQ(engine.find("door"), &a);
    EXPECT_EQ(engine.findWithTag("bathDoor"), &a);
    a.setActive(false);
    EXPECT_EQ(engine.find("door"), nullptr);
    EXPECT_EQ(engine.findWithTag("bathDoor"), nullptr);
    // Hidden objects are still there; this lookup is the one that does not ask whether they are
    // active.
    EXPECT_EQ(engine.findAnyByName("door"), &a);
}

TEST_F(FrameFixture, ASceneLoadHappensAtTheEndOfTheFrameAndKeepsSurvivors) {
    engine.scenes().registerScene("A", [this](Engine& e) {
        e.createObject("a-object").addComponent<Probe>(log, "a");
        GameObject& keeper = e.createObject("keeper");
        keeper.addComponent<Probe>(log, "keeper");
        // Marks the object to be left alone when the next scene replaces this one.
        keeper.dontDestroyOnLoad();
    });
    engine.scenes().registerScene("B", [this](Engine& e) { e.createObject("b-object").addComponent<Probe>(log, "b"); });
    ASSERT_TRUE(engine.loadSceneNow("A"));
    engine.step();
    take();
    // Unlike loadSceneNow, this only asks for the switch; the next step() carries it out after the
    // frame's work.
    engine.scenes().loadScene("B");
    EXPECT_EQ(engine.scenes().currentScene(), "A");
    EXPECT_NE(engine.find("a-object"), nullptr) << "the old scene lives to the end of the frame";
    engine.step();
    EXPECT_EQ(engine.scenes().currentScene(), "B");
    EXPECT_EQ(engine.find("a-object"), nullptr);
    EXPECT_NE(engine.find("keeper"), nullptr);
    EXPECT_NE(engine.find("b-object"), nullptr);
    auto lines = take();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "a.onDestroy"), lines.end());
    // Surviving means that the same component lives on, so it must not receive onDestroy.
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "keeper.onDestroy"), lines.end());
}

TEST_F(FrameFixture, ABuilderSeesAwakeOnlyAfterItHasFilledTheFields) {
    struct Reader : Behaviour {
        // The start value of -1 for seenInAwake would show that awake did not run at all, and 0
        // that it ran before the field was filled.
        int field = 0;
        int seenInAwake = -1;
        void awake() override { seenInAwake = field; }
    };
    Reader* reader = nullptr;
    engine.scenes().registerScene("S", [&](Engine& e) {
        reader = &e.createObject("r").addComponent<Reader>();
        // Set after addComponent has returned. Inside a builder awake is held back until the
        // builder is done, whereas outside one it would already have run and seen 0.
        reader->field = 7;
    });
    ASSERT_TRUE(engine.loadSceneNow("S"));
    EXPECT_EQ(reader->seenInAwake, 7);
}

TEST_F(FrameFixture, ABuilderThatRefusesLeavesAnErrorNamingTheMissingReference) {
    engine.scenes().registerScene("Broken", [](Engine& e) {
        e.createObject("half");
        // Thrown after an object has been made, so the loader has to catch it, report failure and
        // clear away the half-built scene.
        throw SceneBuildError("missing GameManager.levels[3]");
    });
    EXPECT_FALSE(engine.loadSceneNow("Broken"));
    EXPECT_EQ(engine.findAnyByName("half"), nullptr);
    // ASSERT, because back() on an empty list is undefined.
    ASSERT_FALSE(engine.log().all().empty());
    EXPECT_NE(engine.log().all().back().find("GameManager.levels[3]"), std::string::npos);
    // A name that was not registered fails in the same way, with false and no exception.
    EXPECT_FALSE(engine.loadSceneNow("Nowhere"));
}

TEST_F(FrameFixture, ABackgroundLoadRisesOverSeveralFramesBeforeTheSceneSwaps) {
    engine.scenes().registerScene("Next", [](Engine& e) { e.createObject("next-object"); });
    auto load = engine.scenes().loadSceneAsync("Next");
    std::vector<float> seen;
    // The limit of 100 frames ends the loop if isDone never comes.
    while (!load->isDone && seen.size() < 100) {
        engine.step();
        seen.push_back(load->progress);
    }
    EXPECT_TRUE(load->isDone);
    EXPECT_GE(seen.size(), 5u);
    // is_sorted accepts equal neighbours, so progress may pause for a frame but must not fall.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_NE(engine.find("next-object"), nullptr);
}

TEST_F(FrameFixture, AnExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    struct Thrower : Behaviour {
        void update() override { throw std::runtime_error("boom"); }
    };
    engine.createObject("t").addComponent<Thrower>();
    Probe& p = probeOn("p");
    engine.step();
    // One frame with one throwing update gives exactly one error.
    EXPECT_EQ(engine.log().errorCount(), 1);
    auto lines = take();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "p.update"), lines.end());
    (void)p;
}

TEST(EngineLifetime, AnEngineGoesDownCleanlyAfterASceneWithAWaitingSequenceWasReplaced) {
    std::vector<std::string> log;
    // Held by pointer so that the test can destroy the engine at a chosen moment and still read
    // the log, which is declared first and outlives it.
    auto engine = std::make_unique<Engine>();
    engine->scenes().registerScene("S", [&log](Engine& e) {
        auto& p = e.createObject("p").addComponent<Probe>(log);
        (void)p;
    });
    ASSERT_TRUE(engine->loadSceneNow("S"));
    engine->step();
    auto* p = engine->findObjectOfType<Probe>();
    ASSERT_NE(p, nullptr);
    p->startSequence(p->waitThenNote(10, "never"));
    // Loading the same scene again destroys the first probe while its sequence still has most of
    // ten seconds to wait. From here on p points to the old probe and must not be used.
    ASSERT_TRUE(engine->loadSceneNow("S"));
    engine.reset();  // the stopped sequence of the old scene must not be touched again
    EXPECT_EQ(std::count(log.begin(), log.end(), "p.never"), 0);
}

TEST(TransformPoses, AChildUnderAScaledAndTurnedParentHasTheRightWorldPose) {
    Engine engine;
    GameObject& grand = engine.createObject("grand");
    grand.transform().setLocalScale(Vec3(2, 2, 2));
    GameObject& parent = engine.createObject("parent", &grand);
    parent.transform().setLocalPosition(Vec3(1, 0, 0));
    parent.transform().setLocalRotation(quatFromEuler(Vec3(0, 90, 0)));
    GameObject& child = engine.createObject("child", &parent);
    child.transform().setLocalPosition(Vec3(0, 0, 1));
    // grand scales by 2: the parent sits at x=2, and its forward (+Z turned
    // 90 degrees about Y) is +X, so the child is 2 further along x.
    Vec3 p = child.transform().position();
    EXPECT_NEAR(p.x, 4.0f, 1e-4f);
    EXPECT_NEAR(p.z, 0.0f, 1e-4f);
    // Setting a world position needs the way back through the parents: from the parent at (2, 0,
    // 0) the offset is 2 along world z, which turned back and halved is a local position of (-1,
    // 0, 0).
    child.transform().setPosition(Vec3(2, 0, 2));
    EXPECT_NEAR(child.transform().position().x, 2.0f, 1e-4f);
    EXPECT_NEAR(child.transform().position().z, 2.0f, 1e-4f);
}
