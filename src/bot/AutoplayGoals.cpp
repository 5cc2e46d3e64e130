/*
 * Picks the goal to steer to, starting from the stage's current goal and moving on only when that
 * goal's marker is out and a later one is still lit. It only reads the scene, so it can be asked
 * every frame.
 */
#include "bot/AutoplayGoals.h"

#include "platform/GameObject.h"
#include "director/CheckpointList.h"

namespace bc {

namespace {

bool live(const GameObject* o) { return o && !o->isDestroyed() && !o->isPendingDestroy(); }

// A goal whose marker is out: its reaction has run.
bool spent(const GameObject& goal) {
    const GameObject* marker = goal.childCount() > 0 ? goal.child(0) : nullptr;
    return live(marker) && !marker->activeSelf();
}

}  // namespace

GameObject* goalToHeadFor(const DirectorView& view) {
    GameObject* current = currentGoalOn(view.checkpoints, view.firstGoal);
    if (!current || !spent(*current)) return current;
    GameObject* list = view.checkpoints;
    if (!list || current->parent() != list) return current;
    // The last child of the list is left out of the search. Of three goals with the first spent,
    // only the second can take over.
    const int last = list->childCount() - 1;
    bool past = false;
    for (int i = 0; i < last; ++i) {
        GameObject* goal = list->child(i);
        if (goal == current) {
            past = true;
            continue;
        }
        if (past && live(goal) && goal->activeSelf() && !spent(*goal)) return goal;
    }
    return current;
}

}  // namespace bc
