/*
 * Switches a follower between walking and standing by its distance to `target`, while the agent's
 * destination comes from `desti`. start prefers the object's own animator and agent to the scene
 * references, and update then toggles that agent from frame to frame.
 */
#include "characters/FollowPlayer.h"

#include "characters/AvatarParts.h"
#include "director/GameManager.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/NavAgent.h"

void FollowPlayer::inspect(bc::FieldList& in) {
    in.ref("anim", anim);
    in.ref("GM", GM);
    in.ref("Agent", Agent);
    in.ref("desti", desti);
    in.ref("target", target);
    in.field("distance", distance);
}

void FollowPlayer::start() {
    if (bc::Animator* own = ownAnimator(&gameObject())) anim = own;
    if (target) transform().lookAt(target->position());
    if (auto* own = gameObject().getComponent<bc::NavAgent>()) Agent = own;
}

void FollowPlayer::update() {
    if (!target || !Agent) return;
    distance = glm::distance(transform().position(), target->position());
    if (Agent->enabled()) {
        if (desti) Agent->setDestination(desti->transform().position());
        transform().lookAt(target->position());
    } else {
        // An agent switched off by the last update is enabled here first and gets its destination
        // on the next update, if it is still enabled then.
        Agent->setEnabled(true);
    }
    // With a stopping distance of 2 the limit is 3: at 3.0 the follower stands, at 3.1 it walks.
    const bool near = distance <= Agent->stoppingDistance + 1;
    Agent->setEnabled(!near);
    setBools(anim, {{"walk", !near}});
}
