/*
 * Prepares an engine in two steps: scenes first, then simulated services.
 */
#include "launch/GameSetup.h"

#include "launch/SimulatedServices.h"
#include "content/Scenes.h"

namespace bc {

void setUpGame(Engine& engine) {
    registerAllScenes(engine);
    installSimulatedServices(engine);
}

}  // namespace bc
