#include "content/Scenes.h"

#include "content/AdsScenes.h"
#include "content/FrontEndScenes.h"
#include "content/MainScene.h"
#include "content/SandboxScene.h"

namespace bc {

void registerAllScenes(Engine& engine) {
    // The real menu and game scenes go first: the boot scene's registration
    // adds its placeholders only for names nobody has registered.
    registerFrontEndScenes(engine);
    registerGameScene(engine);
    registerAdsScenes(engine);
    registerSandboxScene(engine);
}

}  // namespace bc
