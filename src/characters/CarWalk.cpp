/*
 * Gives the agent the current position of `desti` on each update, so a moving `desti` is followed;
 * a null reference skips the call.
 */
#include "characters/CarWalk.h"

#include "platform/Engine.h"
#include "platform/NavAgent.h"

void CarWalk::inspect(bc::FieldList& in) {
    in.ref("Agent", Agent);
    in.ref("desti", desti);
}

void CarWalk::update() {
    if (Agent && desti) Agent->setDestination(desti->transform().position());
}
