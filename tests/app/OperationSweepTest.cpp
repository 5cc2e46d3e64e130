// Every operation the driver can `call`, in every scene and every stage of
// the game scene, with numbers past its lists and negative numbers: each
// gives one warning line naming itself and the number, and changes nothing.
// The stage operations that need objects only some stages have (the dealer
// meeting, the remarks, the lift, the house) refuse the same way in the
// others. Each scene is built once and reused: a refused call leaves it as
// it was, which is what the sweep checks.
#include "driver/DriverGame.h"
#include "driver/DriverSession.h"
#include "driver/Response.h"

#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace bc {
namespace {

// Operations for which every number means something: they compare it or
// take it as a flag or an amount, and index nothing with it.
const std::set<std::string> kAnyNumber = {
    "BoarderHandle.SetPositioning",  // another number than the expected object is the wrong place
    "BoarderHandle.Water",           // likewise: only the expected number waters
    "AssignMe.GetNumber",            // compared with the marked member
    "GameManager.RumMe",             // 0 walks, anything else runs
    "SandboxPanel.Add",              // an amount
};

const std::vector<int> kBadNumbers = {-1, INT_MIN, 1000, INT_MAX};

// The stage operations that need objects of their own stages, and the
// stages that have them.
struct StageOperation {
    const char* name;
    std::set<int> stagesWithTheirObjects;
};

const std::vector<StageOperation> kStageOperations = {
    {"dealerTalk", {2, 3, 4, 5, 6, 8, 9}},
    {"TalkToDealer", {2, 3, 4, 5, 6, 8, 9}},
    {"TalkForHouse2", {0, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14}},
    {"Discuss2", {0, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14}},
    {"TalkForHouse3", {0, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14}},
    {"Discuss3", {0, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14}},
    {"sitOnTheLift", {10, 12}},
    {"waitSitLift", {10, 12}},
    {"playerAtHouse", {3, 8, 10, 12}},
};

struct SceneCase {
    std::string name;                // the test's name
    std::vector<std::string> setUp;  // driver lines
    int stage = -1;                  // the game scene's stage, or -1
};

void PrintTo(const SceneCase& c, std::ostream* out) { *out << c.name; }

std::vector<SceneCase> sceneCases() {
    std::vector<SceneCase> cases;
    for (const char* scene : {"Boot", "MainMenu", "Inappurchase", "CrazylevelScene", "Loading"})
        cases.push_back({scene, {std::string("load ") + scene}, -1});
    for (int stage = 0; stage < 15; ++stage)
        // The instruction panel confirmed, so that game time runs.
        cases.push_back({"Stage" + std::to_string(stage),
                         {"store set Tutorial 1", "store set Quest " + std::to_string(stage), "load MainScene",
                          "call GameManager.StartFunction", "frames 1", "call GameManager.StartOk", "frames 3"},
                         stage});
    return cases;
}

struct Callable {
    std::string name;  // Class.Operation
    bool takesInt;
};

// What the driver reaches: the first component of each class, and its operations.
std::vector<Callable> callables(Engine& engine) {
    std::map<std::string, Callable> found;
    for (GameObject* o : engine.objects())
        for (const auto& c : o->components()) {
            if (c->isDestroyed() || engine.findComponentByTypeName(c->typeName()) != c.get()) continue;
            for (const Operation& op : c->operations()) {
                std::string name = std::string(c->typeName()) + "." + op.name;
                found.emplace(name, Callable{name, op.takesInt});
            }
        }
    std::vector<Callable> out;
    for (auto& [name, callable] : found) out.push_back(callable);
    return out;
}

// What a player could see change: which objects are shown, where they are,
// what the labels say.
std::string sceneState(Engine& engine) {
    std::ostringstream out;
    for (GameObject* o : engine.objects()) {
        Vec3 p = o->transform().position();
        out << o->name() << ' ' << o->activeSelf() << ' ' << p.x << ',' << p.y << ',' << p.z;
        if (auto* label = o->getComponent<Text>()) out << " '" << label->text() << "'";
        out << '\n';
    }
    for (const char* key : {"Quest", "SavedQuest", "carNo", "TotalScore"}) out << key << '=' << engine.settings().getInt(key) << '\n';
    return out.str();
}

class OperationSweep : public ::testing::TestWithParam<SceneCase> {
protected:
    void SetUp() override {
        for (const std::string& line : GetParam().setUp) ASSERT_FALSE(answer(line).isFailure()) << line;
        drainRecords();
    }

    Response answer(const std::string& line) { return session.execute(InputLine{line, 1, false}).response; }

    void drainRecords() {
        for (const char* record : {"log", "sounds", "events", "links", "ads"}) answer(record);
    }
    nlohmann::json record(const char* name) { return answer(name).value(); }

    // Calls the operation and checks it was refused: one warning line naming
    // it and `detail`, and nothing else happened.
    void expectRefused(const std::string& call, const std::string& operation, const std::string& detail) {
        SCOPED_TRACE(call);
        const std::string before = sceneState(engine());
        Response r = answer(call);
        ASSERT_FALSE(r.isFailure()) << r.message();
        nlohmann::json log = record("log");
        ASSERT_EQ(log.size(), 1u) << log.dump();
        const std::string line = log[0].get<std::string>();
        EXPECT_EQ(line.rfind("warning: " + operation + ": ", 0), 0u) << line;
        EXPECT_NE(line.find(detail), std::string::npos) << line;
        EXPECT_EQ(sceneState(engine()), before);
        for (const char* other : {"sounds", "events", "links", "ads"}) EXPECT_EQ(record(other).size(), 0u) << other;
        EXPECT_EQ(engine().sequences().size(), sequencesBefore_);
    }

    Engine& engine() { return game.engine(); }

    DriverGame game;
    DriverSession session{game};
    std::size_t sequencesBefore_ = 0;
};

TEST_P(OperationSweep, NumbersPastTheListsAndMissingObjectsAreRefusedWithAWarning) {
    std::vector<Callable> all = callables(engine());
    if (GetParam().stage >= 0) {
        ASSERT_FALSE(all.empty());
    }
    std::vector<std::string> lenient;
    for (const Callable& c : all) {
        if (!c.takesInt) continue;
        if (kAnyNumber.count(c.name)) {
            lenient.push_back(c.name);
            continue;
        }
        for (int bad : kBadNumbers) {
            sequencesBefore_ = engine().sequences().size();
            expectRefused("call " + c.name + " " + std::to_string(bad), c.name, std::to_string(bad));
        }
    }
    if (GetParam().stage >= 0)
        for (const StageOperation& op : kStageOperations) {
            if (op.stagesWithTheirObjects.count(GetParam().stage)) continue;
            sequencesBefore_ = engine().sequences().size();
            const std::string name = std::string("GameManager.") + op.name;
            expectRefused("call " + name, name, "no ");
        }
    // The numbers that mean something do not crash either, now or later.
    for (const std::string& name : lenient)
        for (int bad : kBadNumbers) EXPECT_FALSE(answer("call " + name + " " + std::to_string(bad)).isFailure()) << name;
    EXPECT_FALSE(answer("seconds 40").isFailure());
}

INSTANTIATE_TEST_SUITE_P(EveryScene, OperationSweep, ::testing::ValuesIn(sceneCases()),
                         [](const ::testing::TestParamInfo<SceneCase>& info) { return info.param.name; });

}  // namespace
}  // namespace bc
