#pragma once
// The one place where "MainScene" attaches the scripts of later parts of
// the game (the avatar script Woman, the followers and sitters, the car's
// FollowCar, the goals' riders such as finshLine or picCard, ...). The
// stage tables and the builder name each script where it belongs; a name
// it does not know refuses the scene (a SceneBuildError naming it).
#include <string_view>

class GameManager;
namespace bc {
class GameObject;
}

namespace bc::content {

// Adds the script `className` to `on`, enabled or not, with the scene
// values it needs from the director; false when no such script exists yet.
bool attachSceneScript(GameObject& on, std::string_view className, bool enabled, GameManager& director);

}  // namespace bc::content
