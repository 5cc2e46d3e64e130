/*
 * Matches the figure's two looks to the director's pno each time it is enabled; a pno other than 0
 * or 1 hides both.
 */
#include "characters/PairDressing.h"

#include "director/GameManager.h"
#include "platform/GameObject.h"

void PairDressing::inspect(bc::FieldList& in) { in.ref("GM", GM); }

void PairDressing::onEnable() {
    if (!GM) return;
    bc::GameObject& figure = gameObject();
    for (int pair = 0; pair < 2; ++pair)
        if (bc::GameObject* look = figure.child(pair)) look->setActive(pair == GM->pno);
}
