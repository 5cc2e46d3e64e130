#pragma once

namespace bc {

class Engine;

// Registers every scene of the app with the engine's scene manager, so a
// front-end (desktop, driver, autoplay) can load any of them by name.
void registerAllScenes(Engine& engine);

}  // namespace bc
