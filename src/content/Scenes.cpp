#include "content/Scenes.h"

#include "content/AdsScenes.h"
#include "content/FrontEndScenes.h"
#include "content/SandboxScene.h"

namespace bc {

void registerAllScenes(Engine& engine) {
    registerAdsScenes(engine);
    // After the boot scene's placeholder menu, which this replaces.
    registerFrontEndScenes(engine);
    registerSandboxScene(engine);
}

}  // namespace bc
