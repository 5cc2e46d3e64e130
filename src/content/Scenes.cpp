#include "content/Scenes.h"

#include "content/AdsScenes.h"
#include "content/SandboxScene.h"

namespace bc {

void registerAllScenes(Engine& engine) {
    registerAdsScenes(engine);
    registerSandboxScene(engine);
}

}  // namespace bc
