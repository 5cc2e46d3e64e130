// "Loading" is one scene whichever registration brings it: the boot
// scene's, the game scene's, or the app's whole set; a scene registered
// under that name before them is kept.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/AdsScenes.h"
#include "content/MainScene.h"
#include "content/Scenes.h"
#include "frontend/loadingscene.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"

namespace {

struct RegistrationCase {
    const char* name;
    std::function<void(bc::Engine&)> registerScenes;
};

class LoadingRegistration : public ::testing::TestWithParam<RegistrationCase> {};

TEST_P(LoadingRegistration, BuildsTheBarSceneThatBringsInTheGameScene) {
    bc::Engine engine;
    GetParam().registerScenes(engine);
    // A light stand-in for the game scene, so only the loader is under test.
    engine.scenes().registerScene("MainScene", [](bc::Engine& e) { e.createObject("GameScene"); });
    ASSERT_TRUE(engine.loadSceneNow("Loading"));
    auto loaders = engine.findObjectsOfType<loadingscene>(true);
    ASSERT_EQ(loaders.size(), 1u);
    ASSERT_NE(loaders[0]->loadingbarslider, nullptr);
    EXPECT_EQ(loaders[0]->loadingbarslider->gameObject().name(), "LoadingBar");
    EXPECT_EQ(loaders[0]->loadingbarslider->fillAmount(), 0.0f);
    ASSERT_NE(engine.findAnyByName("LoadingText"), nullptr);
    for (int frame = 0; frame < 60 && engine.scenes().currentScene() == "Loading"; ++frame) engine.step();
    EXPECT_EQ(engine.scenes().currentScene(), "MainScene");
}

INSTANTIATE_TEST_SUITE_P(
    ByCaller, LoadingRegistration,
    ::testing::Values(RegistrationCase{"BootScenes", [](bc::Engine& e) { bc::registerAdsScenes(e); }},
                      RegistrationCase{"GameScene", [](bc::Engine& e) { bc::registerGameScene(e); }},
                      RegistrationCase{"AllScenes", [](bc::Engine& e) { bc::registerAllScenes(e); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LoadingRegistration, AnEarlierLoadingSceneIsKept) {
    bc::Engine engine;
    engine.scenes().registerScene("Loading", [](bc::Engine& e) { e.createObject("own loading"); });
    bc::registerAllScenes(engine);
    ASSERT_TRUE(engine.loadSceneNow("Loading"));
    EXPECT_NE(engine.findAnyByName("own loading"), nullptr);
    EXPECT_TRUE(engine.findObjectsOfType<loadingscene>(true).empty());
}

}  // namespace
