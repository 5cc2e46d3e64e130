#include "content/Scenes.h"

#include "content/SandboxScene.h"

namespace bc {

void registerAllScenes(Engine& engine) { registerSandboxScene(engine); }

}  // namespace bc
