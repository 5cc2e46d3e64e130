/*
 * Turns the tag of a goal the car drives into a reaction: onTriggerEnter looks the tag up in a
 * table of member functions and calls the matching one with the goal. The reactions share the
 * director, through which they change buttons, sound, stage state and the checkpoint list, and
 * each of them consumes its goal.
 */
#include "world/FollowCar.h"

#include <array>
#include <string>

#include "director/GameManager.h"
#include "platform/AudioSource.h"
#include "platform/ui/Canvas.h"
#include "platform/physics/Collider.h"
#include "platform/Engine.h"
#include "platform/physics/Rigidbody.h"
#include "director/CheckpointList.h"
#include "director/GoalCoins.h"

void FollowCar::inspect(bc::FieldList& in) { in.ref("GM", GM); }

std::span<const FollowCar::Reaction> FollowCar::reactionTable() {
    static constexpr std::array<Reaction, 5> table{{
        {"piks", &FollowCar::piks},
        {"CoinCollection", &FollowCar::coinCollection},
        {"place", &FollowCar::place},
        {"LeavePark", &FollowCar::leavePark},
        {"leave", &FollowCar::leave},
    }};
    return table;
}

void FollowCar::onTriggerEnter(bc::Collider& other) {
    if (!enabled() || !GM) return;
    bc::GameObject& goal = other.gameObject();
    // The loop does not stop at a match, so the goal's tag is read again after a reaction has
    // consumed it. The five tags differ, so an unchanged tag matches one row at most.
    for (const Reaction& row : reactionTable())
        if (goal.tag() == row.tag) (this->*row.react)(goal);
}

void FollowCar::coast() {
    // Nothing in this class lowers the drag again, so it stays at kStopDrag once a stopping goal
    // is reached.
    if (auto* body = gameObject().getComponent<bc::Rigidbody>()) body->drag = kStopDrag;
}

bc::Sequence FollowCar::CoinFlash() {
    show(GM->coinColection, true);
    co_await bc::wait(1);
    show(GM->coinColection, false);
}

void FollowCar::piks(bc::GameObject& goal) {
    consumeGoal(goal);
    advanceCheckpointList(*GM);
}

void FollowCar::coinCollection(bc::GameObject& goal) {
    consumeGoal(goal);
    GM->gameObject().getComponent<bc::AudioSource>()->playOneShot(GM->sound_touch);
    advanceCheckpointList(*GM);
    startSequence(CoinFlash());
    grantGoalCoins(*GM);
}

void FollowCar::place(bc::GameObject& goal) {
    coast();
    consumeGoal(goal);
    advanceCheckpointList(*GM);
    GM->TalkForHouse2();
}

void FollowCar::leavePark(bc::GameObject& goal) {
    GM->ButtonActiveSound();
    GM->carControlsCanvas->setEnabled(false);
    advanceCheckpointList(*GM);
    GM->GUIOF();
    startStageCutscene(*GM);
    coast();
    consumeGoal(goal);
}

// In stage 11 the drive itself ends the stage; elsewhere the family gets
// out with the leave-car button, and in stage 2 the dealer comes out.
void FollowCar::leave(bc::GameObject& goal) {
    // Stage 11 sets Success and returns early, so neither the leave-car button appears nor the
    // checkpoint list advances.
    if (GM->Level == 11) {
        GM->Success = true;
        coast();
        consumeGoal(goal);
        return;
    }
    show(GM->leavCarbtn, true);
    GM->ButtonActiveSound();
    if (GM->Level == 2) {
        show(GM->Dealer, true);
        GM->carControlsCanvas->setEnabled(false);
    }
    coast();
    consumeGoal(goal);
    advanceCheckpointList(*GM);
}
