/*
 * Copies another object's pose in both per-frame hooks; without a player nothing moves.
 */
#include "characters/CarBehind.h"

#include "platform/GameObject.h"

void CarBehind::inspect(bc::FieldList& in) { in.ref("player", player); }

void CarBehind::update() {
    if (player) transform().copyPose(player->transform());
}

void CarBehind::lateUpdate() { update(); }
