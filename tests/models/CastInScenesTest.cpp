// Everyone the game scene draws as a person is cast: every capsule of
// "MainScene" (avatars, cut-scene figures, bystanders, staff) names a model
// of a person, so the window never shows a pill; and the figures of each
// stage's opening set come up as the pair being played.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "launch/GameSetup.h"
#include "models/ModelCast.h"
#include "models/ModelCatalog.h"
#include "platform/Engine.h"
#include "platform/MeshRenderer.h"

namespace bc::models {
namespace {

bool isPerson(const MeshRenderer& r) { return r.shape() == MeshRenderer::Shape::Capsule; }

// The game scene as the loading screen opens it for a stage, its first
// second run (the opening set is up).
void openStage(Engine& engine, int stage, int pair) {
    setUpGame(engine);
    engine.settings().setInt("car1", pair == 0 ? 1 : 0);
    engine.settings().setInt("car2", pair == 1 ? 1 : 0);
    engine.settings().setInt("Tutorial", 1);
    engine.settings().setInt("Quest", stage);
    ASSERT_TRUE(engine.loadSceneNow("MainScene"));
    engine.runFrames(60);
}

TEST(CastInScenes, EveryoneDrawnAsAPersonNamesTheModelOfAPerson) {
    Engine engine;
    openStage(engine, 3, 0);
    std::vector<std::string> uncast;
    int people = 0;
    for (const MeshRenderer* r : engine.findObjectsOfType<MeshRenderer>(true)) {
        if (!isPerson(*r)) continue;
        ++people;
        const char* model = modelFor(r->gameObject());
        const ModelSpec* kind = model ? findModelSpec(model) : nullptr;
        if (!kind || kind->rig == Rig::Car) uncast.push_back(r->gameObject().name());
    }
    EXPECT_GT(people, 0);
    std::ostringstream names;
    for (const std::string& n : uncast) names << "\n  " << n;
    EXPECT_TRUE(uncast.empty()) << "drawn as a pill:" << names.str();
}

// Who stands in the sets the window draws, by the model it draws them as.
std::set<std::string> shownFigures(Engine& engine) {
    std::set<std::string> out;
    for (const MeshRenderer* r : engine.findObjectsOfType<MeshRenderer>()) {
        const std::string& name = r->gameObject().name();
        if (!isPerson(*r) || !r->visible() || name.find(" as the ") == std::string::npos) continue;
        if (const char* model = modelFor(r->gameObject())) out.insert(model);
    }
    return out;
}

class PairFigures : public ::testing::TestWithParam<int> {};

// Stages 1 to 10 open on sets with figures of the couple: the pair played
// is the pair seen, both of them on the stages where the avatars are away.
TEST_P(PairFigures, TheOpeningSetsShowThePairBeingPlayed) {
    const int pair = GetParam();
    const std::set<std::string> mine = pair == 0 ? std::set<std::string>{"wife_a", "husband_a"}
                                                 : std::set<std::string>{"husband_b", "wife_b"};
    for (int stage = 1; stage <= 10; ++stage) {
        Engine engine;
        openStage(engine, stage, pair);
        const std::set<std::string> shown = shownFigures(engine);
        EXPECT_FALSE(shown.empty()) << "stage " << stage << ": no figure in the opening set";
        for (const std::string& model : shown)
            EXPECT_TRUE(mine.count(model)) << "stage " << stage << ": a figure of the other pair, " << model;
        const bool bothAway = stage == 1 || (stage >= 5 && stage <= 9);
        if (bothAway) {
            EXPECT_EQ(shown, mine) << "stage " << stage << ": both of the couple";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothPairs, PairFigures, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) { return "Pair" + std::to_string(info.param); });

}  // namespace
}  // namespace bc::models
