/*
 * Seats a person in a single trigger call, with no work per frame.
 */
#include "characters/sittingon.h"

#include "characters/AvatarParts.h"
#include "platform/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/Engine.h"

void sittingon::inspect(bc::FieldList& in) {
    in.ref("anim", anim);
    in.ref("sitpos", sitpos);
}

void sittingon::onTriggerEnter(bc::Collider& other) {
    if (!enabled() || !other.gameObject().compareTag("away")) return;
    // The object's own animator is only the fallback when `anim` is unset.
    bc::Animator* a = anim ? anim : ownAnimator(&gameObject());
    setBools(a, {{"walk", false}});
    // Without a `sitpos` the person sits where it stands.
    if (sitpos) transform().copyPose(*sitpos);
    setBools(a, {{"sit1", true}});
}
