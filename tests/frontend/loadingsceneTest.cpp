/*
 * Steps the engine frame by frame through "Loading" and checks the bar's fill, which starts at
 * zero, never falls and is full before "MainScene", registered here with one object, becomes
 * current.
 */
#include <gtest/gtest.h>

#include <vector>

#include "content/AdsScenes.h"
#include "frontend/loadingscene.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"

namespace {

TEST(LoadingScene, BarFollowsTheBackgroundLoadShowsFullAboveEightTenthsAndTheGameSceneFollows) {
    bc::Engine engine;
    bc::registerAdsScenes(engine);
    engine.scenes().registerScene("MainScene", [](bc::Engine& e) { e.createObject("GameScene"); });
    ASSERT_TRUE(engine.loadSceneNow("Loading"));
    bc::Image* bar = engine.findObjectOfType<loadingscene>()->loadingbarslider;
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->fillAmount(), 0.0f);

    std::vector<float> fills;
    // Sixty frames cap the loop, so a load that never finishes fails the scene check below instead
    // of hanging.
    for (int frame = 0; frame < 60 && engine.scenes().currentScene() == "Loading"; ++frame) {
        engine.step();
        if (engine.scenes().currentScene() == "Loading") fills.push_back(bar->fillAmount());
    }
    EXPECT_EQ(engine.scenes().currentScene(), "MainScene");
    ASSERT_GE(fills.size(), 3u);
    EXPECT_NEAR(fills[1], 0.1f, 1e-4) << "the bar shows the load's progress";
    EXPECT_EQ(fills.back(), 1.0f) << "full before the switch";
    for (std::size_t i = 1; i < fills.size(); ++i) {
        EXPECT_GE(fills[i], fills[i - 1]);
        // Between the threshold and 1 no fill is allowed: past kShowFullAbove the bar must read
        // exactly full.
        EXPECT_FALSE(fills[i] > loadingscene::kShowFullAbove && fills[i] < 1.0f) << "frame " << i << ": " << fills[i];
    }
}

}  // namespace
