/*
 * Couples a navigation agent to a character motor: each fixed step looks both up again if needed,
 * sends the agent to the target and hands its desired velocity to the motor.
 */
#include "platform/CharacterAiDriver.h"

#include "platform/CharacterMotor.h"
#include "platform/GameObject.h"
#include "platform/NavAgent.h"

namespace bc {

void CharacterAiDriver::findParts() {
    if (agent && agent->isDestroyed()) agent = nullptr;
    if (motor && motor->isDestroyed()) motor = nullptr;
    if (!agent) agent = gameObject().getComponentInChildren<NavAgent>(true);
    if (!motor) motor = gameObject().getComponent<CharacterMotor>();
}

void CharacterAiDriver::fixedUpdate() {
    findParts();
    if (!agent || !motor) return;
    if (target && !target->gameObject().isDestroyed()) agent->setDestination(target->position());
    bool walking = agent->isActiveAndEnabled() && agent->hasPath() && agent->remainingDistance() > agent->stoppingDistance;
    // The zero vector matters as much as the velocity: the motor keeps its last input, so skipping
    // this call would leave it walking.
    motor->move(walking ? agent->desiredVelocity() : Vec3(0), false, false);
}

void CharacterAiDriver::onDisable() {
    findParts();
    if (motor && !motor->isPendingDestroy()) motor->move(Vec3(0), false, false);
}

}  // namespace bc
