#pragma once

namespace bc {

class Engine;

// The scene "Loading": the game scene loading in the background behind a
// bar. The boot scene's registration and the game scene's both need it (the
// menu, the level list, a restart and a replay all go through it), so both
// register it through here; the first registration stands.
void registerLoadingScene(Engine& engine);

// The builder itself, for tests that build the scene directly.
void buildLoadingScene(Engine& engine);

}  // namespace bc
