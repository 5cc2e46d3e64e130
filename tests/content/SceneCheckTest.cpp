// The builder refuses a scene that lacks what the director or the stage
// content needs, naming the first thing missing.
#include <functional>

#include "GameSceneFixture.h"
#include "story/CustomCutScene.h"

namespace content_test {
namespace {

// One way to spoil a complete scene. `what` labels the case in a failure, `breakIt` changes the
// built director or its objects, and `message` is the part of the log that must name the damage.
struct Breakage {
    const char* what;
    std::function<void(GameManager&)> breakIt;
    const char* message;
};

// Takes a child out of its parent, so its number is gone at once.
void detach(bc::GameObject* child) { child->setParent(nullptr); }
// Takes children `from` on out of the parent.
void keepChildren(bc::GameObject* parent, int from) {
    while (parent->childCount() > from) detach(parent->child(from));
}

class SceneCheck : public GameSceneTest {
protected:
    // Builds the whole scene, breaks it, then runs the builder's check.
    std::string loadBroken(const std::function<void(GameManager&)>& breakIt) {
        // Registered anew on each call, because the lambda refers to this call's `breakIt`. It
        // runs inside `loadSceneNow` below, while that reference is still alive.
        engine.scenes().registerScene("Broken", [&](bc::Engine& e) {
            bc::content::MainSceneBuilder builder(e);
            // The order matters: the content must be complete before it is damaged, and the check
            // must come after the damage to notice it.
            breakIt(builder.buildContent());
            builder.check();
        });
        // A load that succeeds returns a fixed text which matches none of the expected errors, so
        // an accepted broken scene fails the test and shows why.
        if (engine.loadSceneNow("Broken")) return "(the scene was accepted)";
        return lastLog();
    }
};

TEST_F(SceneCheck, BrokenSceneIsRefusedNamingTheFirstMissingThing) {
    // Messages name the first index lost: keeping 7 stand-point sets reports [7], and dropping the
    // last of three colours reports Color[2]. A case that cuts a list at another length needs its
    // message changed too.
    const Breakage cases[] = {
        {"a stage root", [](GameManager& d) { d.levels[3] = nullptr; }, "missing GameManager.levels[3]"},
        {"stage 2's timeline 1", [](GameManager& d) { d.timeLine[2].timeLine.resize(1); },
         "missing GameManager.timeLine[2].timeLine[1]"},
        {"the last stage's lines", [](GameManager& d) { d.levelDialogues.pop_back(); },
         "missing GameManager.levelDialogues[14]"},
        {"a stand-point set", [](GameManager& d) { d.otherPLayers.resize(7); }, "missing GameManager.otherPLayers[7]"},
        {"the car's child 5", [](GameManager& d) { keepChildren(d.Vehical[1], 5); }, "missing GameManager.Vehical[1]/5"},
        {"the look-at point", [](GameManager& d) { keepChildren(d.woman1[0], 2); }, "missing GameManager.woman1[0]/2"},
        {"a car colour", [](GameManager& d) { d.carColors[0].Color.pop_back(); },
         "missing GameManager.carColors[0].Color[2]"},
        {"the orbit camera", [](GameManager& d) { d.mainCamera = nullptr; }, "missing GameManager.mainCamera"},
        {"stage 10's dressed figure", [](GameManager& d) { keepChildren(d.CutSceneObj[10], 0); },
         "missing GameManager.CutSceneObj[10]/0"},
        {"an end marker", [](GameManager& d) { d.levels[5]->child(0)->child(7)->setActive(true); },
         "missing GameManager.levels[5]/0: an inactive, untagged end marker"},
        {"a goal's marker", [](GameManager& d) { detach(d.levels[6]->child(0)->child(3)->child(0)); },
         "missing GameManager.levels[6]/0/3/0: the goal's marker"},
        {"the cut's caption", [](GameManager& d) { d.gameObject().getComponent<CustomCutScene>()->TextPanel = nullptr; },
         "missing CustomCutScene.CutSceneCam or its TextPanel"},
    };
    // Each case builds its own scene, so damage does not add up from one to the next.
    for (const Breakage& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string log = loadBroken(c.breakIt);
        // Two separate searches: this one shows that the build was refused under the scene's name,
        // the next that the reason is the expected one.
        EXPECT_NE(log.find("error: Scene 'Broken' couldn't be built: "), std::string::npos) << log;
        EXPECT_NE(log.find(c.message), std::string::npos) << log;
    }
}

// The counterpart to the cases above: with nothing broken the same path must accept the scene, so
// their refusals come from the damage and not from the way the test builds it.
TEST_F(SceneCheck, WholeSceneIsAccepted) { EXPECT_EQ(loadBroken([](GameManager&) {}), "(the scene was accepted)"); }

}  // namespace
}  // namespace content_test
