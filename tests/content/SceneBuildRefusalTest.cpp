// A misspelt name in the tables refuses the game scene with a message that
// names it: a script no part of the game has, an operation a script does
// not have, a call of a script the object does not carry.
#include "GameSceneFixture.h"

namespace content_test {
namespace {

using bc::content::StageTable;

class SceneBuildRefusal : public GameSceneTest {
protected:
    // Loads stage 0 from its table changed by `spoil`; the load must fail.
    std::string refusalOf(const std::function<void(StageTable&)>& spoil) {
        engine.settings().setInt("Quest", 0);
        engine.scenes().registerScene("Spoilt", [spoil](bc::Engine& e) {
            bc::content::MainSceneBuilder builder(e, [spoil](int stage) {
                StageTable table = bc::content::stageTable(stage);
                if (stage == 0) spoil(table);
                return table;
            });
            builder.build();
        });
        if (engine.loadSceneNow("Spoilt")) return "(built)";
        return lastLog();
    }
};

TEST_F(SceneBuildRefusal, NamesTheMisspeltScriptOrOperation) {
    using bc::content::call;
    using bc::content::callOn;
    using bc::content::director;
    struct Case {
        const char* what;
        std::function<void(StageTable&)> spoil;
        const char* named;
    };
    const Case cases[] = {
        {"a script no part has", [](StageTable& t) { t.rootChildren[1].carries = {"Wooman"}; }, "unknown script 'Wooman'"},
        {"an operation of the director it lacks",
         [](StageTable& t) { t.opening.cues.push_back({1.0, call("StartOK")}); }, "unknown operation 'StartOK'"},
        {"an operation of another script it lacks",
         [](StageTable& t) { t.opening.cues.push_back({1.0, callOn("CustomCutScene", director(), "lvl1CutScene")}); },
         "unknown operation 'lvl1CutScene' of CustomCutScene"},
        {"a script the object does not carry",
         [](StageTable& t) { t.opening.cues.push_back({1.0, callOn("Tutorial", director(), "tutorialOk")}); },
         "carries no script 'Tutorial'"},
    };
    for (const Case& c : cases) {
        const std::string refusal = refusalOf(c.spoil);
        EXPECT_NE(refusal.find("couldn't be built"), std::string::npos) << c.what << ": " << refusal;
        EXPECT_NE(refusal.find(c.named), std::string::npos) << c.what << ": " << refusal;
    }
}

TEST_F(SceneBuildRefusal, TheGameTablesAsTheyAreBuild) {
    EXPECT_EQ(refusalOf([](StageTable&) {}), "(built)");
}

}  // namespace
}  // namespace content_test
