#pragma once

namespace bc {

class Engine;

// The name of the app's first scene.
inline constexpr const char* kBootSceneName = "Boot";

// Registers the boot scene "Boot" (consent, ad mediation, the boot step and
// the internet check, which all survive into the scenes after it); the
// scene "Loading" (LoadingScene.h) unless one is registered already; and,
// only while no other code has registered "MainMenu", a placeholder menu
// scene whose objects say that they are a placeholder. Register the real
// scenes before or after: a later registration replaces these, an earlier
// one is kept.
void registerAdsScenes(Engine& engine);

// The builders themselves, for tests that build a scene directly.
void buildBootScene(Engine& engine);
void buildMainMenuPlaceholder(Engine& engine);

}  // namespace bc
