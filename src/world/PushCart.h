#pragma once
// The trolley: when the steered avatar (tag "Player") steps up, the stick
// goes off and the trigger removes itself and advances the checkpoint
// list. It rides on the trolley's pick-up spot, whose sequence puts the
// trolley in the avatar's hands and gives the stick back.
#include "world/ErrandTrigger.h"

class PushCart : public ErrandTrigger {
public:
    PushCart() : ErrandTrigger("Player") {}
    BC_COMPONENT(PushCart, ErrandTrigger)

protected:
    void react() override;
};
