#pragma once
// The scripts "MainScene" can carry: every game folder's, in one registry
// (the avatar script Woman, the followers and sitters, the car's
// FollowCar, the goals' riders such as finshLine or picCard, ...). The
// stage tables and the builder name each script where it belongs; a name
// the registry does not know refuses the scene (a SceneBuildError naming it).
class ScriptRegistry;

namespace bc::content {

// Built once, on first use.
const ScriptRegistry& sceneScripts();

}  // namespace bc::content
