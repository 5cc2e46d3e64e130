/*
 * Answers `goal` and `reach` from the stage's live objects. Both go through director, which
 * refuses when there is no usable GameManager, so reach needs the scene even with both references
 * given. currentGoal supplies the goal for both, and reachGoal does the moving and runs the
 * frames. c.fail is relied on not to return: the code after it dereferences the pointers just
 * tested.
 */
#include "driver/WalkDriverCommands.h"

#include <string>

#include "driver/DriverLimits.h"
#include "driver/EngineCommandHandler.h"
#include "driver/GoalReach.h"
#include "director/GameManager.h"
#include "platform/Engine.h"
#include "platform/Minimap.h"
#include "director/CheckpointList.h"

namespace bc {

namespace {

// Multiplied by the frame rate this gives the frame limit of reach; the "2 s" in its failure
// message is written out and has to change with it.
constexpr double kReachSeconds = 2.0;

GameManager& director(const DriverCommand& c) {
    auto* gm = c.engine().findObjectOfType<GameManager>(true);
    // A manager that is about to be destroyed counts as none.
    if (!gm || gm->isPendingDestroy()) c.fail(c.name() + ": no game scene is loaded (load MainScene first)");
    return *gm;
}

Response goal(const DriverCommand& c) {
    c.requireArgs(0, 0, "goal");
    GameObject* current = currentGoal(director(c));
    if (!current) return Response::success();
    return Response::success({{"tag", current->tag()}, {"name", current->name()}});
}

// The object the minimap follows: the steered avatar, or the car while driving.
GameObject& trackedActor(const DriverCommand& c, GameManager& gm) {
    auto* map = gm.map ? gm.map->getComponent<Minimap>() : nullptr;
    Transform* player = map ? map->player() : nullptr;
    if (!player || player->gameObject().isDestroyed()) c.fail("reach: the minimap tracks nobody; name the actor");
    return player->gameObject();
}

Response reach(const DriverCommand& c) {
    c.requireArgs(0, 2, "reach [ACTOR] [REF]");
    GameManager& gm = director(c);
    GameObject& actor = c.argCount() >= 1 ? c.object(0) : trackedActor(c, gm);
    GameObject* target = c.argCount() == 2 ? &c.object(1) : currentGoal(gm);
    if (!target) c.fail("reach: the stage has no current goal");
    if (actor.isDestroyed()) c.fail("reach: the actor has been destroyed");
    if (target->isDestroyed()) c.fail("reach: the goal has been destroyed");
    // The frames run may change the scene and free both objects: what the
    // answer names is copied before.
    const std::string what = target->name() + " (" + target->tag() + ")";
    const std::string actorName = actor.name();
    const ReachOutcome outcome =
        reachGoal(c.engine(), actor, *target, static_cast<int>(kReachSeconds * kFramesPerSecond));
    // A stated problem is reported first, as it says more than the time-out message below.
    if (!outcome.problem.empty()) c.fail("reach: " + what + ": " + outcome.problem);
    if (!outcome.entered) c.fail("reach: " + actorName + " did not enter " + what + " within 2 s");
    return Response::success(outcome.tag);
}

}  // namespace

void registerWalkCommands(EngineCommandHandler& handler) {
    handler.registerCommand("goal", goal);
    handler.registerCommand("reach", reach);
}

}  // namespace bc
