/*
 * Copies the director's current state into a plain struct. The numbers and flags are a snapshot,
 * so a caller must ask again to see changes, while the pointers lead to the live scene objects.
 */
#include "director/DirectorView.h"

#include "director/GameManager.h"
#include "platform/Engine.h"

std::optional<DirectorView> directorView(const bc::Engine& engine) {
    const GameManager* gm = engine.findObjectOfType<GameManager>(true);
    if (!gm || gm->isPendingDestroy()) return std::nullopt;
    DirectorView v;
    v.stick = gm->joystick;
    v.minimap = gm->map;
    v.checkpoints = gm->stageRoot()->child(0);
    // A list with no entry for this stage leaves the first goal null.
    v.firstGoal = gm->Level < static_cast<int>(gm->FirstCheckPoint.size()) ? gm->FirstCheckPoint[gm->Level] : nullptr;
    v.stage = gm->Level;
    v.timer = gm->set_time;
    v.inDialogue = gm->inDialogue;
    v.sittingInCar = gm->sittingInCar;
    v.timerText = gm->timer_Text;
    v.scoreText = gm->ScoreText;
    v.dialogueLine = gm->discusion;
    v.successPanel = gm->game_Success;
    v.lastSuccessPanel = gm->game_Success_Last;
    v.failPanel = gm->game_fail;
    return v;
}
