/*
 * Gathers the walking, story, vehicle, play and errand scripts into one registry that callers
 * share by const reference.
 */
#include "content/SceneScripts.h"

#include "content/MainSceneErrands.h"
#include "content/MainScenePlay.h"
#include "content/MainSceneVehicles.h"
#include "director/ScriptRegistry.h"
#include "story/StorySceneScripts.h"
#include "world/WalkSceneScripts.h"

namespace bc::content {

const ScriptRegistry& sceneScripts() {
    // Filled through a local inside the lambda, so the static itself can be const.
    static const ScriptRegistry registry = [] {
        ScriptRegistry all;
        registerWalkScripts(all);
        registerStoryScripts(all);
        registerVehicleScripts(all);
        registerPlayScripts(all);
        registerErrandScripts(all);
        return all;
    }();
    return registry;
}

}  // namespace bc::content
