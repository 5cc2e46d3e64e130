/*
 * Finds its own animator at start, then answers the tagged contact by setting the flag and
 * clearing the way. Without an animator contacts are ignored, so the solid colliders stay on.
 */
#include "world/Opendoor.h"

#include "platform/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

void Opendoor::inspect(bc::FieldList& in) { in.ref("anim", anim); }

void Opendoor::start() {
    anim = gameObject().getComponent<bc::Animator>();
    if (!anim) engine().log().warning("Opendoor on " + gameObject().name() + " has no animator; the door cannot open");
}

void Opendoor::onTriggerEnter(bc::Collider& other) {
    if (!enabled() || !anim || !other.gameObject().compareTag("Player")) return;
    anim->setBool("openDoor", true);
    // Goes through the whole component list because the object may carry several solid colliders.
    for (const auto& c : gameObject().components())
        if (auto* leaf = bc::componentCast<bc::Collider>(c.get()); leaf && !leaf->isTrigger()) leaf->setEnabled(false);
}
