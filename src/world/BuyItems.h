#pragma once
// The shop counter: when the steered avatar (tag "Player") steps up, the
// stick goes off and the avatar takes its standing pose ("Idel", so
// spelled, on its joystick driver's animator; walking, handing over,
// withdrawing, pushing and taking off); the trigger removes itself and
// advances the checkpoint list. It sits on the counter's "Chat" spot, whose
// talk button leads into the purchase.
#include "world/ErrandTrigger.h"

class BuyItems : public ErrandTrigger {
public:
    BuyItems() : ErrandTrigger("Player") {}
    BC_COMPONENT(BuyItems, ErrandTrigger)

protected:
    void react() override;
};
