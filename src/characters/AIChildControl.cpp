/*
 * Couples a navigation agent to a character motor: start looks both up, update feeds the agent's
 * desired velocity to the motor, and arrive ends the trip.
 */
#include "characters/AIChildControl.h"

#include "characters/AiBallFollow.h"
#include "platform/CharacterMotor.h"
#include "platform/Engine.h"
#include "platform/NavAgent.h"

void AIChildControl::inspect(bc::FieldList& in) {
    in.ref("agent", agent);
    in.ref("character", character);
    in.ref("target", target);
    in.field("chk", chk);
}

void AIChildControl::start() {
    agent = gameObject().getComponentInChildren<bc::NavAgent>();
    character = gameObject().getComponent<bc::CharacterMotor>();
    if (!agent || !character) {
        engine().log().warning("AIChildControl on " + gameObject().name() +
                               " needs a navigation agent and a character motor; the child stands still");
        return;
    }
    // The motor turns the child towards its way; the agent only moves it.
    agent->updateRotation = false;
    agent->updatePosition = true;
}

void AIChildControl::update() {
    if (!agent || !character) return;
    // Set anew each frame because the target may move; without a target no new destination is
    // given.
    if (target) agent->setDestination(target->position());
    if (agent->remainingDistance() > agent->stoppingDistance) {
        character->move(agent->desiredVelocity(), false, false);
        chk = true;
    } else if (chk) {
        // A remaining distance equal to stoppingDistance already counts as arrived.
        arrive();
    }
}

void AIChildControl::arrive() {
    chk = false;
    // A target without AiBallFollow is simply run to; the child still stops there.
    if (target)
        if (auto* ball = target->gameObject().getComponent<AiBallFollow>()) ball->SetNewTarget();
    // A last zero move is needed because update leaves the motor alone after arrival.
    character->move(bc::Vec3(0, 0, 0), false, false);
}
