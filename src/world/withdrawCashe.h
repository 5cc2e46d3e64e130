#pragma once
// The cash machine: when the steered avatar (tag "Player") steps up, it is
// put on this trigger's spot facing the machine and the stick goes off; the
// trigger removes itself without advancing the checkpoint list. It rides on
// the machine's pick-up spot, which the avatar then stands in and whose
// sequence (the withdrawal) carries on.
#include "world/ErrandTrigger.h"

class withdrawCashe : public ErrandTrigger {
public:
    withdrawCashe() : ErrandTrigger("Player") {}
    BC_COMPONENT(withdrawCashe, ErrandTrigger)

protected:
    void react() override;
};
