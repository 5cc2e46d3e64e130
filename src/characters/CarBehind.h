#pragma once
// A rig glued to another object: every frame it copies `player`'s position
// and rotation, also while the game is paused.
#include "platform/Component.h"

namespace bc {
class GameObject;
}

class CarBehind : public bc::Behaviour {
public:
    BC_COMPONENT(CarBehind, bc::Behaviour)
    unsigned hooks() const override { return kUpdate; }
    void inspect(bc::FieldList& in) override;

    bc::GameObject* player = nullptr;  // the object whose pose is copied

    void update() override;
};
