/*
 * Works out which goal of a stage's checkpoint list comes next, and moves the list on. Destruction
 * is deferred to the end of the frame, so a consumed goal still counts as child 0 while its
 * successor is activated as child 1.
 */
#include "director/CheckpointList.h"

#include <string>

#include "director/GameManager.h"
#include "platform/Engine.h"

bc::GameObject* checkpointList(const GameManager& gm) { return gm.stageKnown() ? gm.stageRoot()->child(0) : nullptr; }

void advanceCheckpointList(const GameManager& gm) {
    bc::GameObject* list = checkpointList(gm);
    bc::GameObject* next = list ? list->child(1) : nullptr;
    if (!next) {
        gm.engine().log().warning("stage " + std::to_string(gm.Level) +
                                  ": the checkpoint list has no next goal (is its end marker missing?)");
        return;
    }
    next->setActive(true);
}

void consumeGoal(bc::GameObject& goal) { goal.engine().destroy(&goal); }

void startStageCutscene(const GameManager& gm) {
    if (!gm.stageKnown()) return;
    const auto& lines = gm.timeLine[gm.Level].timeLine;
    if (lines.size() < 2 || !lines[1]) {
        gm.engine().log().warning("stage " + std::to_string(gm.Level) + " has no stage cutscene (timeline 1)");
        return;
    }
    lines[1]->setActive(true);
}

namespace {

bool isLive(const bc::GameObject* o) { return o && !o->isPendingDestroy() && !o->isDestroyed(); }

}  // namespace

bc::GameObject* currentGoal(const GameManager& gm) {
    bc::GameObject* list = checkpointList(gm);
    if (!list) return nullptr;
    // A Level without an entry passes nullptr, which leaves a hidden list with no goal to report.
    const bool known = gm.Level >= 0 && gm.Level < static_cast<int>(gm.FirstCheckPoint.size());
    return currentGoalOn(list, known ? gm.FirstCheckPoint[gm.Level] : nullptr);
}

bc::GameObject* currentGoalOn(bc::GameObject* list, bc::GameObject* first) {
    if (!list) return nullptr;
    if (!list->activeInHierarchy()) return isLive(first) && first->activeInHierarchy() ? first : nullptr;
    const int last = list->childCount() - 1;
    for (int i = 0; i <= last; ++i) {
        bc::GameObject* goal = list->child(i);
        // Skips a goal consumed this frame: child 0 is pending, so the newly activated child 1 is
        // returned.
        if (!isLive(goal) || !goal->activeSelf()) continue;
        // In a list of three, indexes 0 and 1 can be goals; index 2 is the end marker.
        return i == last ? nullptr : goal;
    }
    return nullptr;
}
