/*
 * Hands the engine the builder of the game scene and the loading scene; each load runs a temporary
 * builder.
 */
#include "content/MainScene.h"

#include "content/LoadingScene.h"
#include "content/MainSceneBuilder.h"
#include "platform/Engine.h"

namespace bc {

void buildMainScene(Engine& engine) { content::MainSceneBuilder(engine).build(); }

void registerGameScene(Engine& engine) {
    SceneManager& scenes = engine.scenes();
    scenes.registerScene("MainScene", buildMainScene);
    registerLoadingScene(engine);
}

}  // namespace bc
