#pragma once
// What a "Pick" spot's lift shows (PickObject::Pick_Delay): the item lying
// there (FallObject) goes into the hands of the played pair's avatar
// (HandObject for pair 0, HandObject1 for pair 1) and then to its place
// (TableObject); IsSuccess makes the lift complete the stage. Scene data
// only.
#include "platform/Component.h"

namespace bc {
class GameObject;
}

class HandObjects : public bc::Behaviour {
public:
    BC_COMPONENT(HandObjects, bc::Behaviour)
    unsigned hooks() const override { return 0; }
    void inspect(bc::FieldList& in) override;

    bc::GameObject* FallObject = nullptr;
    bc::GameObject* HandObject = nullptr;
    bc::GameObject* HandObject1 = nullptr;
    bc::GameObject* TableObject = nullptr;
    bool IsSuccess = false;
};
