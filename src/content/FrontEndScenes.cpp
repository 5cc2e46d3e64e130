/*
 * Fills the engine's scene table with the three front-end builders under their scene names and
 * installs the service that carries the chosen car colour.
 */
#include "content/FrontEndScenes.h"

#include <memory>

#include "frontend/GameplayCarColour.h"
#include "platform/Engine.h"

namespace bc {

void registerFrontEndScenes(Engine& engine) {
    engine.scenes().registerScene("MainMenu", buildMainMenuScene);
    engine.scenes().registerScene("Inappurchase", buildInappurchaseScene);
    engine.scenes().registerScene("CrazylevelScene", buildCrazylevelScene);
    engine.setService<CarColourChoice>(std::make_shared<GameplayCarColour>());
}

}  // namespace bc
