/*
 * Chooses buttons by pair index and closes a pick-up for both scripts; a pno other than 0 counts
 * as pair 1.
 */
#include "world/PickSpots.h"

#include "director/GameManager.h"
#include "platform/Engine.h"
#include "director/CheckpointList.h"

bc::GameObject* pickButton(const GameManager& gm) { return gm.pno == 0 ? gm.PickBtn : gm.PickBtn1; }

bc::GameObject* pickAnimationButton(const GameManager& gm) { return gm.pno == 0 ? gm.PickAnimBtn : gm.PickAnimBtn1; }

void hidePickAnimationButtons(const GameManager& gm) {
    gm.PickAnimBtn->setActive(false);
    gm.PickAnimBtn1->setActive(false);
}

void finishPickUp(GameManager& gm, bc::GameObject* spot) {
    // A null spot skips only the destruction, so the stage still advances and the controls return.
    if (spot) gm.engine().destroy(spot);
    advanceCheckpointList(gm);
    gm.GUION();
    gm.ControllsOn();
}

bool isLiveSpot(const bc::GameObject* spot) { return spot && !spot->isPendingDestroy() && !spot->isDestroyed(); }
