#pragma once
// A rig glued to another object: every frame it copies `player`'s position
// and rotation, also while the game is paused. It copies in update, for
// what follows the rig in lateUpdate (the driving camera on a car's
// viewpoints), and again in lateUpdate, after the cameras have moved, so a
// rig glued to the orbit camera (the shared arrow) has this frame's pose.
#include "platform/Component.h"

namespace bc {
class GameObject;
}

class CarBehind : public bc::Behaviour {
public:
    BC_COMPONENT(CarBehind, bc::Behaviour)
    unsigned hooks() const override { return kUpdate | kLateUpdate; }
    void inspect(bc::FieldList& in) override;

    bc::GameObject* player = nullptr;  // the object whose pose is copied

    void update() override;
    void lateUpdate() override;
};
