#include "content/Scenes.h"

#include "content/AdsScenes.h"
#include "content/FrontEndScenes.h"
#include "content/SandboxScene.h"

namespace bc {

void registerAllScenes(Engine& engine) {
    // The menu goes first: the boot scene's registration only adds its
    // placeholder menu when no real one is there.
    registerFrontEndScenes(engine);
    registerAdsScenes(engine);
    registerSandboxScene(engine);
}

}  // namespace bc
