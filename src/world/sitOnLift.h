#pragma once
// The lift: when the following partner (tag "woman") steps into the cabin
// behind the steered avatar, the dealer is put at his place for the ride
// (stage-root child 3), the "Ride the lift" button sitInLiftbtn comes up
// with the stick off and inDialogue set, and the trigger removes itself and
// advances the checkpoint list. The ride itself is the director's
// sitOnTheLift, which the button runs.
#include "world/ErrandTrigger.h"

class sitOnLift : public ErrandTrigger {
public:
    sitOnLift() : ErrandTrigger("woman") {}
    BC_COMPONENT(sitOnLift, ErrandTrigger)

protected:
    void react() override;
};
