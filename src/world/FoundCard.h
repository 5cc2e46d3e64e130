#pragma once
// The second bank-card spot (by the bed): when the steered avatar (tag
// "Player") steps up, the stick goes off, the avatar takes its standing
// pose ("idle" on its joystick driver's animator; the walking, pushing,
// handing-over, withdrawing and sad poses off) and the card panel findCard
// comes up; the spot removes itself without advancing the checkpoint list
// (the panel carries on).
#include "world/ErrandTrigger.h"

class FoundCard : public ErrandTrigger {
public:
    FoundCard() : ErrandTrigger("Player") {}
    BC_COMPONENT(FoundCard, ErrandTrigger)

protected:
    void react() override;
};
