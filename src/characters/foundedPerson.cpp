/*
 * When ownAnimator finds an animator at start it replaces the linked one; otherwise anim keeps the
 * value it had.
 */
#include "characters/foundedPerson.h"

#include "characters/AvatarParts.h"
#include "director/GameManager.h"
#include "platform/Animator.h"
#include "platform/Engine.h"

void foundedPerson::inspect(bc::FieldList& in) {
    in.ref("GM", GM);
    in.ref("anim", anim);
    in.ref("target", target);
}

void foundedPerson::start() {
    if (bc::Animator* own = ownAnimator(&gameObject())) anim = own;
}
