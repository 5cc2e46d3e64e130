/*
 * Exposes the script's two references by name and turns the stage number into an animator flag.
 */
#include "story/Dealer.h"

#include "director/GameManager.h"
#include "platform/Animator.h"
#include "platform/Engine.h"

void Dealer::inspect(bc::FieldList& in) {
    in.ref("GM", GM);
    in.ref("anim", anim);
}

void Dealer::start() {
    // Without an animator here, the reference assigned beforehand stays in use.
    if (auto* own = gameObject().getComponent<bc::Animator>()) anim = own;
    if (!anim || !GM) {
        engine().log().warning("Dealer on " + gameObject().name() + " needs its GM and an animator on the same object");
        return;
    }
    if (GM->Level == 2) return;
    anim->setBool("call", GM->Level == 3 || GM->Level == 8);
}
