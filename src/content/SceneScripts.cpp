#include "content/SceneScripts.h"

#include "content/MainSceneErrands.h"
#include "content/MainScenePlay.h"
#include "content/MainSceneVehicles.h"
#include "story/StorySceneScripts.h"
#include "world/WalkSceneScripts.h"

namespace bc::content {

// Each later part adds its scripts here, one case per class, e.g.
//   if (className == "Woman") { auto& w = on.addComponent<Woman>(); w.setEnabled(enabled); ...; return true; }
// The walking scripts (avatar, followers, sitters, car goals, finishes,
// arrows, coins, show/hide switch) come from attachWalkScript.
bool attachSceneScript(GameObject& on, std::string_view className, bool enabled, GameManager& director) {
    if (attachWalkScript(on, className, enabled, director)) return true;
    if (attachStoryScript(on, className, enabled, director)) return true;
    if (attachVehicleScript(on, className, enabled, director)) return true;
    if (attachPlayScript(on, className, enabled, director)) return true;
    if (attachErrandScript(on, className, enabled, director)) return true;
    return false;
}

}  // namespace bc::content
