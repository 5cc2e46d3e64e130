#pragma once
// The first bank-card spot (the wallet on the hall sideboard): when the
// steered avatar (tag "Player") steps up, the stick goes off and stage-root
// child 1 (the card search) is shown; the spot removes itself. It does not
// advance the checkpoint list: what it shows gives the stick back and
// reveals the next goal.
#include "world/ErrandTrigger.h"

class picCard : public ErrandTrigger {
public:
    picCard() : ErrandTrigger("Player") {}
    BC_COMPONENT(picCard, ErrandTrigger)

protected:
    void react() override;
};
