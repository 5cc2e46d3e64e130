/*
 * Puts a figure into its seated pose once, preferring its own animator to the scene reference.
 */
#include "characters/PersonSit.h"

#include "characters/AvatarParts.h"
#include "platform/Animator.h"
#include "platform/Engine.h"

void PersonSit::inspect(bc::FieldList& in) { in.ref("anim", anim); }

void PersonSit::start() {
    if (bc::Animator* own = ownAnimator(&gameObject())) anim = own;
    setBools(anim, {{"sit", true}});
}
