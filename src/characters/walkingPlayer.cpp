/*
 * Each update measures the distance to target and from it picks the walk flag, while the agent is
 * steered to desti, which is a separate link.
 */
#include "characters/walkingPlayer.h"

#include "characters/AvatarParts.h"
#include "director/GameManager.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/NavAgent.h"

namespace {
constexpr float kWalkBeyond = 2.0f;
}

void walkingPlayer::inspect(bc::FieldList& in) {
    in.ref("anim", anim);
    in.ref("GM", GM);
    in.ref("Agent", Agent);
    in.ref("desti", desti);
    in.ref("target", target);
    in.field("distance", distance);
}

void walkingPlayer::start() {
    if (bc::Animator* own = ownAnimator(&gameObject())) anim = own;
    if (auto* own = gameObject().getComponent<bc::NavAgent>()) Agent = own;
}

void walkingPlayer::update() {
    if (!target) return;
    distance = glm::distance(transform().position(), target->position());
    // This runs before the agent is switched on below, so an agent enabled in this frame gets its
    // destination in the next one.
    if (desti && !desti->isDestroyed() && Agent && Agent->enabled()) Agent->setDestination(desti->transform().position());
    // Exactly 2 counts as arrived.
    if (distance > kWalkBeyond) {
        if (Agent) Agent->setEnabled(true);
        setBools(anim, {{"walk", true}});
    } else {
        setBools(anim, {{"walk", false}});
    }
}
