#pragma once
// The game scene "MainScene" (one load plays the stage stored under
// "Quest") and the scene "Loading", which loads it in the background.

namespace bc {

class Engine;

// Registers "MainScene", and "Loading" unless a scene of that name is
// registered already.
void registerGameScene(Engine& engine);

// The builder of "MainScene" (content/MainSceneBuilder.h does the work).
void buildMainScene(Engine& engine);

}  // namespace bc
