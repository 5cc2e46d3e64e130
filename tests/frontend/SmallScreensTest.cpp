// The privacy panel, the timed loading image and the three-canvas start
// flow, each on a small scene of its own.
#include <gtest/gtest.h>

#include "frontend/LaodingTheImage.h"
#include "frontend/PrivacyPolicy.h"
#include "frontend/StartGameManager.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"

namespace frontend_test {
namespace {

// Works with the panel as part of a scene, because what it does on opening depends on the stored
// consent. Tests store the key before build() if it should count as already given.
class PrivacyPolicyTest : public ::testing::Test {
protected:
    bc::Engine engine;
    // Set by the scene builder, so it is valid only after build().
    PrivacyPolicy* policy = nullptr;

    // Built as a scene, so the panel is created with the stored key in place.
    void build() {
        engine.scenes().registerScene("Privacy", [this](bc::Engine& e) {
            bc::GameObject& canvas = e.createObject("LoadingCanvas");
            // Starts hidden, so finding it active later means that the policy script showed it.
            canvas.setActive(false);
            bc::GameObject& own = e.createObject("PrivacyPanel");
            policy = &own.addComponent<PrivacyPolicy>();
            policy->LoadingCanvas = &canvas;
        });
        // Runs the builder above right away. The assert leaves only this helper, not the calling
        // test.
        ASSERT_TRUE(engine.loadSceneNow("Privacy"));
    }
};

TEST_F(PrivacyPolicyTest, AcceptedBeforeThePanelHidesAtOnceAndTheLoadingShows) {
    engine.settings().setInt("PrivacyPolicy", 1);
    build();
    // No frame has been run since the load, so the panel hides while the scene is being opened.
    EXPECT_FALSE(policy->gameObject().activeSelf());
    EXPECT_TRUE(policy->LoadingCanvas->activeSelf());
}

TEST_F(PrivacyPolicyTest, AcceptingStoresItAndGoesOn) {
    build();
    engine.step();
    EXPECT_TRUE(policy->gameObject().activeSelf());
    EXPECT_FALSE(policy->LoadingCanvas->activeSelf());
    policy->AcceptPolicy();
    EXPECT_EQ(engine.settings().getInt("PrivacyPolicy"), 1);
    EXPECT_TRUE(policy->LoadingCanvas->activeSelf());
    EXPECT_FALSE(policy->gameObject().activeSelf());
}

TEST_F(PrivacyPolicyTest, TheBackKeyHeldOnThePanelQuits) {
    build();
    engine.step();
    // A frame without the key must not quit, which ties the later request to the key.
    EXPECT_FALSE(engine.quitRequested());
    engine.input().setKeyHeld("escape", true);
    engine.step();
    EXPECT_TRUE(engine.quitRequested());
}

TEST_F(PrivacyPolicyTest, DecliningQuits) {
    build();
    policy->Exit();
    EXPECT_TRUE(engine.quitRequested());
}

TEST(LaodingTheImageTest, FillsOverFiveSecondsThenOpensTheMenu) {
    bc::Engine engine;
    bc::GameObject& mainCanvas = engine.createObject("MainCanvas");
    bc::GameObject& timeReward = engine.createObject("TimedRewardPanel");
    // Both panels start hidden so that the end of the loading has something to switch on.
    mainCanvas.setActive(false);
    timeReward.setActive(false);
    bc::GameObject& own = engine.createObject("LoadingImage");
    auto& bar = own.addComponent<bc::Image>();
    bar.setFillAmount(0);
    auto& loading = own.addComponent<LaodingTheImage>();
    loading.Loading = &bar;
    loading.MainCanvas = &mainCanvas;
    loading.timeReward = &timeReward;
    // A time scale of 0 would freeze the fill, so the script has to restore 1 in its first frame.
    engine.setTimeScale(0);
    engine.step();
    EXPECT_EQ(engine.timeScale(), 1);
    engine.runFrames(60 * 4);
    // 4 s of the 5 s fill time are 0.8 of the bar; the tolerance covers the extra first frame.
    EXPECT_NEAR(bar.fillAmount(), 0.8f, 0.01f);
    EXPECT_FALSE(mainCanvas.activeSelf());
    // 62 frames are one second and two frames more, which carries the total safely past 5 s.
    engine.runFrames(62);
    EXPECT_TRUE(mainCanvas.activeSelf());
    EXPECT_TRUE(timeReward.activeSelf());
    // The loading object switches itself off once the menu is showing.
    EXPECT_FALSE(own.activeSelf());
    EXPECT_FALSE(loading.vm);
}

class StartGameManagerTest : public ::testing::Test {
protected:
    bc::Engine engine;
    // Members are initialised in declaration order, so the engine has to stay declared above the
    // objects it creates.
    StartGameManager& flow = engine.createObject("StartFlow").addComponent<StartGameManager>();
    bc::GameObject& start = engine.createObject("StartCanvas");
    bc::GameObject& select = engine.createObject("SelectCanvas");
    bc::GameObject& loading = engine.createObject("LoadingCanvas");

    void SetUp() override {
        flow.startGameCanvas = &start;
        flow.selectLevelCanvas = &select;
        flow.loadingGameCanvas = &loading;
        // The start canvas is hidden and the select canvas left active, the reverse of what the
        // flow should show after its first frame. Loading is hidden too and must stay so.
        start.setActive(false);
        loading.setActive(false);
        engine.step();
    }
};

TEST_F(StartGameManagerTest, StartsOnTheStartCanvasAndLeavesLoadingAsTheSceneHasIt) {
    EXPECT_TRUE(start.activeSelf());
    EXPECT_FALSE(select.activeSelf());
    EXPECT_FALSE(loading.activeSelf());
    flow.startGame();
    EXPECT_FALSE(start.activeSelf());
    EXPECT_TRUE(select.activeSelf());
}

struct PickCase {
    const char* operation;
    int level;
    // Whether picking the level also writes "LevelKey".
    bool stored;
};

class LevelPick : public StartGameManagerTest, public ::testing::WithParamInterface<PickCase> {};

TEST_P(LevelPick, RecordsTheLevelAndShowsLoadingWithoutLoadingAScene) {
    flow.startGame();
    // Taken just before the pick and compared after a full frame, so a scene load requested by the
    // operation would be noticed.
    const int loads = engine.scenes().loadCount();
    bc::findOperation(flow.operations(), GetParam().operation)->invoke(flow, 0);
    engine.step();
    EXPECT_EQ(flow.Level, GetParam().level);
    EXPECT_EQ(engine.settings().hasKey("LevelKey"), GetParam().stored);
    // The value is compared only where a key is expected. LevelTen sets the level to 10 but leaves
    // the store without the key.
    if (GetParam().stored) {
        EXPECT_EQ(engine.settings().getInt("LevelKey"), GetParam().level);
    }
    EXPECT_FALSE(select.activeSelf());
    EXPECT_TRUE(loading.activeSelf());
    EXPECT_EQ(engine.scenes().loadCount(), loads);
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelPick,
                         ::testing::Values(PickCase{"LevelOne", 1, true}, PickCase{"LevelFive", 5, true},
                                           PickCase{"LevelNine", 9, true}, PickCase{"LevelTen", 10, false}),
                         [](const auto& info) { return std::string(info.param.operation); });

}  // namespace
}  // namespace frontend_test
