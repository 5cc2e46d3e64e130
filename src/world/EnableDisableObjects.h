#pragma once
// A switch the scene calls (a timeline cue, a pick-up spot): Execute shows
// every object of EnableObjects, then hides every object of DisableObjects,
// and with the first one hidden removes the switch's own minimap marker.
// IsSuccess and IsIk describe a pick-up spot that carries the switch: the
// pick-up completes the stage / the item is carried in the carrying pose.
#include <vector>

#include "platform/Component.h"

namespace bc {
class GameObject;
}

class EnableDisableObjects : public bc::Behaviour {
public:
    BC_COMPONENT(EnableDisableObjects, bc::Behaviour)
    unsigned hooks() const override { return 0; }
    void inspect(bc::FieldList& in) override;
    const bc::OperationTable& operations() const override;

    std::vector<bc::GameObject*> EnableObjects;
    std::vector<bc::GameObject*> DisableObjects;
    bool IsSuccess = false;
    bool IsIk = false;

    void Execute();
};
