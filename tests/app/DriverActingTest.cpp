// Time and acting commands, on the Sandbox scene.
#include "SandboxDriver.h"

#include "content/SandboxPanel.h"
#include "platform/LocalClock.h"

namespace bc {
namespace {

using test::SandboxDriver;
using nlohmann::json;

// Records what the input showed in each frame.
class InputProbe : public Behaviour {
public:
    const char* typeName() const override { return "InputProbe"; }
    void update() override {
        // Counts over all frames, unlike the touch and stick fields, which hold the latest frame's
        // values. A key that stayed down too long would therefore show as more than 1.
        escapeFrames += engine().input().getKeyDown("escape") ? 1 : 0;
        touchCount = engine().input().touchCount();
        if (touchCount > 0) touchAt = engine().input().touches().front().position;
        stick = engine().input().stick();
    }
    int escapeFrames = 0;
    int touchCount = 0;
    Vec2 touchAt{0, 0};
    Vec2 stick{0, 0};
};

TEST_F(SandboxDriver, LoadRunsTheFirstFrameOfTheScene) {
    // The start-up has run: the label shows "Ready" and the panel is ready.
    EXPECT_EQ(engine().time().frameCount, 1u);
    EXPECT_EQ(value("field SandboxPanel.ready"), true);
}

TEST_F(SandboxDriver, FramesAndSecondsRunFramesOfOneSixtiethOfASecond) {
    std::uint64_t start = engine().time().frameCount;
    // The answer is the scene's time, not the time just run: one frame from the load plus 6 gives
    // 7/60, and half a second adds 30 more for 37/60.
    EXPECT_TRUE(jsonMatches(json(7.0 / 60), value("frames 6")));
    EXPECT_TRUE(jsonMatches(json(37.0 / 60), value("seconds 0.5")));
    EXPECT_EQ(engine().time().frameCount - start, 36u);
    // Running no frames just reads the time.
    EXPECT_TRUE(jsonMatches(json(37.0 / 60), value("frames 0")));
}

TEST_F(SandboxDriver, UntilRunsFramesUntilTheObjectIsActive) {
    // The panel reveals the hidden object two seconds after its start.
    EXPECT_TRUE(jsonMatches(json(2.0), value("until SandboxPanel.hidden 5")));
    EXPECT_EQ(value("active #Hidden"), true);
    EXPECT_EQ(value("text #Label"), "Revealed");
    // The answer is the time waited, so an object already active gives 0 rather than the scene's
    // time.
    EXPECT_EQ(value("until #Hidden"), 0);  // already active: no frame runs
}

// A reference that doesn't resolve is tried again until the limit instead of failing at once, and
// the last reason ends up in the timeout message. Half a second is 30 frames.
TEST_F(SandboxDriver, UntilTimesOutAfterExactlyItsLimit) {
    std::uint64_t start = engine().time().frameCount;
    std::string printed = send("until #Nobody 0.5");
    EXPECT_EQ(printed, "! timeout after 0.5 s: unknown reference: #Nobody (no object of that name)");
    EXPECT_EQ(engine().time().frameCount - start, 30u);
    // The object exists here, so the reason is its inactive state; rfind from position 0 tests
    // only the start of the message.
    EXPECT_EQ(send("until #Hidden 1").rfind("! timeout after 1 s: #Hidden is not active", 0), 0u);
}

TEST_F(SandboxDriver, UntilWaitsForAnObjectThatAppearsLater) {
    // A tag names only active objects: the reference resolves once shown.
    engine().findAnyByName("Hidden")->setTag("Later");
    EXPECT_TRUE(jsonMatches(json(2.0), value("until @Later")));
}

TEST_F(SandboxDriver, PressRunsTheBoundOperation) {
    ASSERT_EQ(send("press SandboxPanel.pressButton"), "= null");
    EXPECT_EQ(value("text SandboxPanel.label"), "Pressed 1");
    EXPECT_EQ(value("store get SandboxPresses"), 1);
    EXPECT_EQ(send("press #AddButton"), "= null");  // bound with the argument 5
    // The presses add up: 1 from the first button and 5 from this one make 6, and the locked
    // button adds 1 after Unlock for 7.
    EXPECT_EQ(value("field SandboxPanel.presses"), 6);
    ASSERT_EQ(send("call SandboxPanel.Unlock"), "= null");
    EXPECT_EQ(send("press #LockedButton"), "= null");
    EXPECT_EQ(value("field SandboxPanel.presses"), 7);
}

// A press is not refused for what is drawn over the button (the scenes'
// checks press through the overlays a player would close first);
// `reachable` says whether a touch at it would land on it, as the window's
// hit test decides.
TEST_F(SandboxDriver, ReachableFollowsTheHitTestAndPressGoesThroughACover) {
    const struct {
        const char* button;
        bool reachable;
    } cases[] = {
        {"#PressButton", true},     {"#HalfCoveredButton", true}, {"#CoveredButton", false},
        {"#LockedButton", false},   {"#UnboundButton", false},    {"#FadedButton", false},
    };
    for (const auto& c : cases) EXPECT_EQ(value(std::string("reachable ") + c.button), c.reachable) << c.button;
    EXPECT_EQ(send("press #CoveredButton"), "= null");
    EXPECT_EQ(value("field SandboxPanel.presses"), 1);
    // Hidden, the cover no longer takes the touch.
    engine().findAnyByName("Cover")->setActive(false);
    EXPECT_EQ(value("reachable #CoveredButton"), true);
    // An object without a button is an error, not false, so a wrong reference can't pass for a
    // covered button.
    EXPECT_EQ(send("reachable #Label"), "! reachable: #Label has no button");
}

TEST_F(SandboxDriver, CallRunsOperationsOfEveryKind) {
    EXPECT_EQ(send("call SandboxPanel.Add 3"), "= null");
    EXPECT_EQ(value("field SandboxPanel.presses"), 3);
    EXPECT_EQ(send("call SandboxPanel.Add -3"), "= null");
    EXPECT_EQ(value("field SandboxPanel.presses"), 0);
    EXPECT_EQ(send("call SandboxPanel.Quit"), "= null");
    // Quitting only shows as a state to be asked for; frames still run afterwards.
    EXPECT_EQ(value("quit"), true);
    // A timed sequence starts now and runs with the frames.
    value("frames 200");
    // The 200 frames, about 3.3 s, outlast the panel's own reveal at two seconds. With the object
    // hidden again, only the called Reveal can show it, so the 2.0 s measured below belong to that
    // call.
    engine().findAnyByName("Hidden")->setActive(false);
    EXPECT_EQ(send("call SandboxPanel.Reveal"), "= null");
    EXPECT_TRUE(jsonMatches(json(2.0), value("until #Hidden")));
}

TEST_F(SandboxDriver, AFailingOperationIsOneErrorAndTheGameGoesOn) {
    // Takes what was logged so far, so the next answer holds the failure alone.
    value("log");
    EXPECT_EQ(send("call SandboxPanel.Break"), "! SandboxPanel.Break failed: the sandbox broke on purpose");
    EXPECT_EQ(value("log"), json::array({"error: SandboxPanel.Break failed: the sandbox broke on purpose"}));
    EXPECT_EQ(send("press #PressButton"), "= null");
    EXPECT_EQ(value("text #Label"), "Pressed 1");
}

TEST_F(SandboxDriver, TapRunsWhatTheTouchSelectionIsBoundTo) {
    ASSERT_EQ(send("tap #Cube"), "= null");
    EXPECT_EQ(value("anim #Cube tapped"), true);
    EXPECT_EQ(value("anim #Cube taps"), 1);
    EXPECT_EQ(value("anim SandboxPanel.animator taps"), 1);
    EXPECT_TRUE(jsonMatches(json(0.5), value("layer #Cube 1")));
    EXPECT_EQ(value("links"), json::array({"https://example.org/sandbox"}));
    // Reading the links also empties the list, so a second read finds none.
    EXPECT_EQ(value("links"), json::array());
}

TEST_F(SandboxDriver, KeyIsDownForExactlyOneFrame) {
    auto& probe = engine().createObject("Probe").addComponent<InputProbe>();
    std::uint64_t start = engine().time().frameCount;
    ASSERT_EQ(send("key escape"), "= null");
    // The key command runs the frame that sees the key; the three frames below must not see it
    // again.
    EXPECT_EQ(engine().time().frameCount - start, 1u);
    value("frames 3");
    EXPECT_EQ(probe.escapeFrames, 1);
}

TEST_F(SandboxDriver, TouchAndStickStayUntilChanged) {
    auto& probe = engine().createObject("Probe").addComponent<InputProbe>();
    ASSERT_EQ(send("touch 640 360.5"), "= null");
    ASSERT_EQ(send("stick 3 -0.25"), "= null");
    value("frames 2");
    EXPECT_EQ(probe.touchCount, 1);
    EXPECT_EQ(probe.touchAt, Vec2(640, 360.5f));
    EXPECT_EQ(probe.stick, Vec2(1, -0.25f));  // clamped to the stick's range
    ASSERT_EQ(send("release"), "= null");
    // Only the touch is lifted: the stick keeps its value until another stick command.
    value("frames 2");
    EXPECT_EQ(probe.touchCount, 0);
    EXPECT_EQ(probe.stick, Vec2(1, -0.25f));
}

TEST_F(SandboxDriver, PlaceSetsTheWorldPosition) {
    ASSERT_EQ(send("place SandboxPanel.items[1]/0 1 -2 3.5"), "= null");
    // items[1]/0 means the first child of the second item.
    EXPECT_EQ(value("pos #Item1Part0"), json::array({1, -2, 3.5}));
}

TEST_F(SandboxDriver, ExistsTurnsFalseOnceTheObjectIsDestroyed) {
    engine().destroy(engine().findAnyByName("Item0"));
    EXPECT_EQ(value("exists SandboxPanel.items[0]"), true);  // until the end of the frame
    value("frames 1");
    EXPECT_EQ(value("exists SandboxPanel.items[0]"), false);
    EXPECT_EQ(value("exists #Item0"), false);
    EXPECT_EQ(value("visible SandboxPanel.items[0]"), false);
    // Asking about a destroyed object answers false, but acting on it is an error that says it was
    // destroyed.
    EXPECT_EQ(send("place SandboxPanel.items[0] 0 0 0"), "! place: SandboxPanel.items[0] has been destroyed");
}

TEST_F(SandboxDriver, StoreWritesAsAPreviousRunWouldHaveLeftIt) {
    EXPECT_EQ(send("store set SandboxPresses 4"), "= null");
    EXPECT_EQ(value("store has SandboxPresses"), true);
    ASSERT_EQ(send("load Sandbox"), "= \"Sandbox\"");
    EXPECT_EQ(value("field SandboxPanel.presses"), 4);  // the start-up read it
    // The lowest 32-bit value: its digits without the sign don't fit an int32, so reading them
    // first and negating later would overflow.
    EXPECT_EQ(send("store set Negative -2147483648"), "= null");
    EXPECT_EQ(value("store get Negative"), -2147483648LL);
    EXPECT_EQ(send("store del SandboxPresses"), "= null");
    // A missing key answers null, which keeps it apart from a stored 0.
    EXPECT_EQ(value("store get SandboxPresses"), nullptr);
    EXPECT_EQ(send("store del SandboxPresses"), "= null");  // deleting nothing is fine
}

TEST_F(SandboxDriver, ClockSetAndAddMoveTheLocalClock) {
    ASSERT_EQ(send("clock set 2027-02-03T04:05:06"), "= null");
    EXPECT_EQ(formatIsoDateTime(engine().clock().dateTime()), "2027-02-03T04:05:06");
    ASSERT_EQ(send("clock add -3600.5"), "= null");
    // 04:05:06 less 3600.5 s is 03:05:05.5, so half a second is taken from the whole-second time.
    // The fraction must survive, which the formatted time wouldn't show.
    EXPECT_NEAR(engine().clock().now(), static_cast<double>(toWallSeconds(*parseIsoDateTime("2027-02-03T03:05:06"))) - 0.5, 1e-6);
    ASSERT_EQ(send("clock set 2027-02-03 10:00:00"), "= null");  // the two-word form
    double set = engine().clock().now();
    EXPECT_EQ(formatIsoDateTime(engine().clock().dateTime()), "2027-02-03T10:00:00");
    value("frames 60");  // and it runs with the frames' real time
    EXPECT_NEAR(engine().clock().now() - set, 1.0, 1e-6);
}

TEST_F(SandboxDriver, ReloadingTheSceneStartsItAfresh) {
    value("frames 30");
    ASSERT_EQ(send("press #PressButton"), "= null");
    ASSERT_EQ(send("load Sandbox"), "= \"Sandbox\"");
    EXPECT_EQ(value("text #Label"), "Ready");
    // The label starts over while the count does not, because each press is written to the store
    // and the start-up reads it back.
    EXPECT_EQ(value("field SandboxPanel.presses"), 1);  // from the store
    // The new panel's reveal waits its full two seconds.
    EXPECT_TRUE(jsonMatches(json(2.0), value("until #Hidden")));
}

TEST_F(SandboxDriver, ARefusedSceneIsAnErrorNamingWhatIsMissing) {
    // The builder throws after making one object, as a scene that fails halfway would. The answer
    // must carry both the scene's name and the builder's own reason.
    engine().scenes().registerScene("Broken", [](Engine& e) {
        e.createObject("Half");
        throw SceneBuildError("missing SandboxPanel.label");
    });
    std::string printed = send("load Broken");
    EXPECT_EQ(printed, "! scene Broken refused to load: Scene 'Broken' couldn't be built: missing SandboxPanel.label");
}

TEST_F(SandboxDriver, ACommandRegisteredLaterReplacesItsStandIn) {
    // The return type is written out because the body has no return statement; deduced, it would
    // be void and not a Response.
    game.commands().registerCommand("goal", [](const DriverCommand& c) -> Response { c.fail("goal: not available yet"); });
    ASSERT_EQ(send("goal"), "! goal: not available yet");
    game.commands().registerCommand("goal", [](const DriverCommand& c) {
        c.requireArgs(0, 0, "goal");
        return Response::success(json{{"tag", "Finish"}, {"name", "Beacon"}});
    });
    // The keys come out in alphabetical order, not in the order they were given, since the JSON
    // object sorts them.
    EXPECT_EQ(send("goal"), "= {\"name\":\"Beacon\",\"tag\":\"Finish\"}");
    EXPECT_EQ(send("goal now"), "! goal: too many arguments (usage: goal)");
}

// Builds the game without the fixture, which would already have loaded the Sandbox scene.
TEST(DriverGame, StartsWithNoSceneAndAFreshStore) {
    DriverGame game;
    DriverSession session(game);
    auto send = [&](const std::string& line) { return formatResponse(session.execute(InputLine{line, 1, false}).response); };
    EXPECT_EQ(send("scene"), "= null");
    EXPECT_EQ(send("store has Quest"), "= false");
    EXPECT_EQ(send("text SandboxPanel.label"),
              "! unknown reference: SandboxPanel.label (no SandboxPanel in the game: no scene is loaded)");
    // Time runs without a scene too: 2/60 s, printed to six decimals, with no load frame added.
    EXPECT_EQ(send("frames 2"), "= 0.033333");
}

}  // namespace
}  // namespace bc
