/*
 * Walks a person towards `desti` until a "gway" collider switches the animator from walking to
 * sitting.
 */
#include "characters/personStand.h"

#include "characters/AvatarParts.h"
#include "director/GameManager.h"
#include "platform/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/Engine.h"
#include "platform/NavAgent.h"

void personStand::inspect(bc::FieldList& in) {
    in.ref("anim", anim);
    in.ref("GM", GM);
    in.ref("Agent", Agent);
    in.ref("desti", desti);
    in.ref("target", target);
    in.field("distance", distance);
}

// An animator or agent found on this object replaces the one set through `inspect`; otherwise the
// set one stays.
void personStand::start() {
    if (bc::Animator* own = ownAnimator(&gameObject())) anim = own;
    if (target) transform().lookAt(target->position());
    setBools(anim, {{"walk", true}});
    if (auto* own = gameObject().getComponent<bc::NavAgent>()) Agent = own;
}

void personStand::update() {
    // Renewed on each update, so a `desti` that moves is still followed.
    if (Agent && desti) Agent->setDestination(desti->transform().position());
}

void personStand::onTriggerEnter(bc::Collider& other) {
    if (!enabled() || !other.gameObject().compareTag("gway")) return;
    setBools(anim, {{"walk", false}, {"sit", true}});
}
