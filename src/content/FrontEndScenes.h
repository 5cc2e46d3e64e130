#pragma once

namespace bc {

class Engine;

// Registers the front end's scenes: "MainMenu" (the menu with its privacy,
// loading, settings, reset, rate-us and exit panels, the intro view, the
// daily and timed rewards), "Inappurchase" (avatar pair, car and colour
// selection) and "CrazylevelScene" (level selection). Register after the
// boot scene's placeholder menu, which this "MainMenu" replaces. Also hands
// the selection screen's car colour to the game scene (CarColourChoice).
void registerFrontEndScenes(Engine& engine);

// The builders themselves, for tests that build a scene directly.
void buildMainMenuScene(Engine& engine);
void buildInappurchaseScene(Engine& engine);
void buildCrazylevelScene(Engine& engine);

}  // namespace bc
