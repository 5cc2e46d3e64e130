// The looking commands and the refusal of bad lines, on the Sandbox scene.
#include "SandboxDriver.h"

#include "content/SandboxPanel.h"
#include "platform/ui/Text.h"

namespace bc {
namespace {

using test::SandboxDriver;
using nlohmann::json;

// Sends the whole table to one scene, one line after another, so a line may only look. One that
// pressed a button or wrote the store would change the answers further down, such as the null
// expected from "store get SandboxPresses".
TEST_F(SandboxDriver, LookingCommandsAnswerWhatTheSceneShows) {
    struct Case {
        const char* line;
        // Written as JSON with its type: true is not 1, and nullptr stands for an answer of null,
        // as for a store key that has no value yet.
        json value;
    };
    const Case cases[] = {
        {"scene", "Sandbox"},
        {"text #Label", "Ready"},
        {"text SandboxPanel.label", "Ready"},
        {"field SandboxPanel.speed", 2.5},
        {"field SandboxPanel.ready", true},
        {"field SandboxPanel.title", "Sandbox"},
        {"field SandboxPanel.groups[1].weight", 7},
        {"active #Hidden", false},
        {"visible #Hidden/0", false},
        {"active #Hidden/0", true},  // its own flag is on; its parent hides it
        {"exists #Hidden", true},
        {"exists #Nobody", false},
        {"exists SandboxPanel.nothing", false},
        {"enabled #Cube Animator", true},
        {"enabled #Cube MeshRenderer", true},
        {"tag @SandboxTag", "SandboxTag"},
        {"tag #Cube", "Untagged"},
        {"children SandboxPanel.items[2]", 3},
        {"children #Items", 3},
        {"pos #Beacon", json::array({-4, 0, 8})},
        {"pos SandboxPanel.tagged", json::array({-4, 0, 8})},
        {"rot #Cube", json::array({0, 45, 0})},
        {"sprite SandboxPanel.icon", "star"},
        {"sprite SandboxPanel.icons[0]", "soundOn"},
        {"sprite #Bar", "bar"},
        {"sprite SandboxPanel.bar", "bar"},  // an object reference: the sprite its image shows
        {"color #Label", json::array({0.2, 0.4, 0.6, 1})},
        {"color #Bar", json::array({0, 1, 0, 0.75})},
        {"alpha #Faded", 0.5},  // a canvas group's
        {"alpha #Bar", 0.75},   // else the image colour's
        {"interactable #PressButton", true},
        {"interactable #LockedButton", false},
        {"anim #Cube tapped", nullptr},  // never set
        {"layer #Cube 0", 1},
        {"layer #Cube 3", 0},
        {"store get SandboxPresses", nullptr},
        {"store has SandboxPresses", false},
        {"orientation", "LandscapeLeft"},
        {"quit", false},
        {"timescale", 1},
    };
    for (const Case& c : cases) {
        json got = value(c.line);
        // jsonMatches takes the expected value first and allows numbers a small tolerance, so 0.2
        // still matches a colour channel that carries float rounding, and 1 matches 1.0. EXPECT
        // rather than ASSERT lets the remaining lines run after a mismatch.
        EXPECT_TRUE(jsonMatches(c.value, got)) << c.line << ": expected " << c.value << " got " << got;
    }
}

// Compares two readings instead of checking one, so the level the bar starts from doesn't matter.
// A rise of 0.25 on a bar that takes four seconds means that the 60 frames amount to one second of
// game time.
TEST_F(SandboxDriver, FillFollowsTheBarAsFramesRun) {
    // get<double> throws if the answer is not a number, so a null ends the test here instead of
    // counting as zero.
    double before = value("fill #Bar").get<double>();
    value("frames 60");
    double after = value("fill #Bar").get<double>();
    // The bar fills over four seconds of game time.
    EXPECT_NEAR(after - before, 0.25, 1e-3);
}

// What a bad line must leave as it was.
struct Snapshot {
    // Shows whether a refused "frames", "seconds" or "until" line ran any frame before it gave its
    // error.
    std::uint64_t frame;
    // Goes up if a refused press or "call SandboxPanel.Press 3" ran the operation after all.
    int presses;
    std::string label;
    // K is the key that the bad store lines name. "store set K 1.5" must be refused before the key
    // comes into being, not after.
    bool hasKeyK;
    // "place #Cube 1 2 inf" has two good coordinates before the bad one, so a command that applied
    // them one by one would show here.
    Vec3 cube;
    Vec2 stick;
    // A count is enough, because the refused touch lines would each add a touch if they got
    // through.
    std::size_t touches;
    // Compared exactly, without a tolerance, so the test also relies on the clock standing still
    // between two snapshots.
    double clock;
    bool quit;
    // The defaulted comparison covers all the members, so a field added here is checked as soon as
    // snapshot() fills it.
    bool operator==(const Snapshot&) const = default;
};

// Needs a scene that holds a SandboxPanel with a label and an object named Cube, since the results
// of both lookups are used directly.
Snapshot snapshot(Engine& e) {
    // Looked up on each call instead of being kept, since a line that loaded a scene could replace
    // the objects.
    auto* panel = e.findObjectOfType<SandboxPanel>();
    e.input().beginFrame();  // latch what the line may have fed, as the next frame would
    // The values are matched to the fields by position, so this list and the struct have to keep
    // the same order. The stick and the touches are read after beginFrame() above, or input fed by
    // the last line would go unnoticed.
    return Snapshot{e.time().frameCount,
                    panel->presses,
                    panel->label->text(),
                    e.settings().hasKey("K"),
                    e.findAnyByName("Cube")->transform().position(),
                    e.input().stick(),
                    e.input().touches().size(),
                    e.clock().now(),
                    e.quitRequested()};
}

// Checks each refusal from two sides: the text that comes back, and a snapshot of the game that
// must equal the one taken before the first line. That holds for lines with a good start as well,
// where the fault is in the last word.
TEST_F(SandboxDriver, BadLinesAnswerOneErrorAndChangeNothing) {
    struct Case {
        const char* line;
        // May be just a part of the message. "too many arguments" is enough for most commands,
        // while the "scene now" and "frames" entries pin down the full wording with its usage.
        const char* message;  // contained in the error
    };
    // Several entries sit just beyond a limit: 2147483648 is one more than the largest 32-bit
    // signed integer, 2147483647, and "touch 10 721" is refused for its y alone. Others are
    // numbers of the wrong kind, such as 1.5 frames, or values that a plain float parser would
    // accept, such as nan and inf.
    const Case cases[] = {
        {"bogus", "unknown command: bogus"},
        {"scene now", "scene: too many arguments (usage: scene)"},
        {"frames", "frames: too few arguments (usage: frames N)"},
        {"frames abc", "frames: bad frame count 'abc'"},
        {"frames -1", "frames: bad frame count '-1'"},
        {"frames 1.5", "frames: bad frame count '1.5'"},
        {"frames 99999999", "expected a whole number from 0 to 216000"},
        {"frames 1 2", "too many arguments"},
        {"seconds nan", "seconds: bad seconds 'nan'"},
        {"seconds -1", "seconds: bad seconds '-1'"},
        {"seconds 1e9", "seconds: bad seconds '1e9'"},
        {"until SandboxPanel.nope", "unknown reference: SandboxPanel.nope"},
        {"until #Label soon", "until: bad seconds 'soon'"},
        {"until SandboxPanel.", "bad reference"},
        {"load", "too few arguments"},
        {"load Nowhere", "unknown scene: Nowhere"},
        {"call SandboxPanel.Add", "SandboxPanel.Add takes an int argument"},
        {"call SandboxPanel.Add x", "call: bad argument 'x'"},
        {"call SandboxPanel.Add 99999999999", "call: bad argument"},
        {"call SandboxPanel.Press 3", "SandboxPanel.Press takes no argument"},
        {"call SandboxPanel.Nope", "unknown operation: SandboxPanel.Nope"},
        {"call SandboxPanel.items[0]", "call: expected Class.Operation"},
        {"call #Label", "call: expected Class.Operation"},
        {"call Nobody.Run", "unknown reference: Nobody.Run"},
        {"press #LockedButton", "not pressable: #LockedButton is not interactable"},
        {"press #UnboundButton", "not pressable: #UnboundButton is not bound to anything"},
        {"press #FadedButton", "not pressable: #FadedButton is not interactable"},
        {"press #Label", "not pressable: #Label has no button"},
        {"press SandboxPanel.nothing", "null reference: SandboxPanel.nothing"},
        {"tap #Sphere", "not tappable: #Sphere is not bound to anything"},
        {"tap #Label", "not tappable: #Label has no touch selection"},
        {"touch -1 0", "touch: bad x '-1'"},
        {"touch 10 721", "touch: bad y '721'"},
        {"touch 10", "too few arguments"},
        {"release now", "too many arguments"},
        {"key ESC", "key: bad key name 'ESC'"},
        {"key", "too few arguments"},
        {"stick a 0", "stick: bad x 'a'"},
        {"stick 0", "too few arguments"},
        {"place #Cube 1 2", "too few arguments"},
        {"place #Cube 1 2 inf", "place: bad z 'inf'"},
        {"place #Nobody 1 2 3", "unknown reference: #Nobody"},
        {"store set K", "too few arguments"},
        {"store set K 1.5", "store: bad value '1.5'"},
        {"store set K 2147483648", "store: bad value '2147483648'"},
        {"store frob K", "store: unknown action 'frob'"},
        {"store get", "too few arguments"},
        {"store get K extra", "too many arguments"},
        {"clock set 2026-13-45T00:00:00", "clock: bad date and time"},
        {"clock add soon", "clock: bad seconds 'soon'"},
        {"clock stop now", "clock: unknown action 'stop'"},
        {"text #Cube", "#Cube has no Text"},
        {"field #Label", "expected a component field"},
        {"field SandboxPanel.label", "is an object reference, not a plain field"},
        {"anim #Label tapped", "#Label has no Animator"},
        {"layer #Cube -1", "layer: bad layer '-1'"},
        {"enabled #Cube", "too few arguments"},
        {"enabled #Cube Text", "#Cube has no Text"},
        {"sprite SandboxPanel.presses", "is a plain field, not a sprite or an object"},
        {"sprite #Cube", "#Cube has no Image or SpriteRenderer"},
        {"fill #Label", "#Label has no Image"},
        {"alpha #Cube", "#Cube has no CanvasGroup, Image or Text"},
        {"color SandboxPanel.items[0]", "has no Image, Text, SpriteRenderer or MeshRenderer"},
        {"interactable #Label", "#Label has no Button or Toggle"},
        {"log now", "too many arguments"},
    };
    value("log");
    // Taken once, before the loop. If a line does change the game, the lines after it fail as
    // well, so the first failure in the output names the culprit.
    Snapshot before = snapshot(engine());
    for (const Case& c : cases) {
        std::string printed = send(c.line);
        // rfind with position 0 can match only at the start, so this is a test for the prefix: it
        // gives 0 when the text begins with "! " and npos otherwise.
        EXPECT_EQ(printed.rfind("! ", 0), 0u) << c.line << " printed " << printed;
        EXPECT_NE(printed.find(c.message), std::string::npos) << c.line << " printed " << printed;
        // The text from send() carries no line end of its own, so a newline found here would mean
        // that the error spread over two lines.
        EXPECT_EQ(printed.find('\n'), std::string::npos) << c.line;
        // Taken anew after each line, and taking it also latches input, so a touch or stick value
        // fed by a refused line can't stay hidden until some later frame.
        EXPECT_TRUE(snapshot(engine()) == before) << c.line << " changed the game";
    }
}

// Follows the records through two presses. Taking a record empties it, so the order of the calls
// matters: each expected array holds what was added since the same record was last taken.
TEST_F(SandboxDriver, RecordsReturnOnlyWhatIsNewSinceTheLastCall) {
    // Takes what the start of the scene left in the log and the sounds, so that the lists below
    // hold the effects of the press alone. The events are not taken first, so the check on them
    // also shows that the start left none.
    value("log");
    value("sounds");
    // ASSERT, because the checks below mean nothing if the press was refused.
    ASSERT_EQ(send("press #PressButton"), "= null");
    EXPECT_EQ(value("sounds"), json::array({"click@1"}));
    EXPECT_EQ(value("events"), json::array({"sandbox_press"}));
    EXPECT_EQ(value("log"), json::array({"info: Sandbox pressed 1 times"}));
    // A record with nothing new answers an empty array, not null.
    EXPECT_EQ(value("sounds"), json::array());
    EXPECT_EQ(value("log"), json::array());
    ASSERT_EQ(send("press #PressButton"), "= null");
    EXPECT_EQ(value("events"), json::array({"sandbox_press"}));  // the second press only
}

// The commands other parts of the game bring answer a stand-in until those
// parts register them (the driver game registers some of them at once).
TEST(EngineCommandHandler, AnswersNotAvailableYetForCommandsNotRegisteredYet) {
    // A bare engine with its handler, without the Sandbox fixture, so nothing has registered
    // further commands on it.
    Engine engine;
    EngineCommandHandler handler(engine);
    for (const char* line : {"goal", "reach", "reach @Player #Goal", "ads earn", "consent obtained", "net off"}) {
        DriverSession session(handler);
        // Calls the session directly to get the Response itself, where isFailure() and message()
        // can be checked apart from the printed form.
        Response r = session.execute(InputLine{line, 1, false}).response;
        EXPECT_TRUE(r.isFailure()) << line;
        EXPECT_NE(r.message().find(": not available yet"), std::string::npos) << line << ": " << r.message();
    }
    // None of the refused lines may have run a frame.
    EXPECT_EQ(engine.time().frameCount, 0u);
}

}  // namespace
}  // namespace bc
