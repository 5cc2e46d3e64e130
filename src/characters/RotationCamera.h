#pragma once
// An orbit around the player's car: at start the camera stands 3 m behind,
// 3 m to the left of and 3 m above the car (-3, +3, -3 in world axes); then
// every frame it faces the car and circles it at 30 degrees per second of
// game time. It orbits where the car is but does not travel with it.
#include "platform/Component.h"

namespace bc {
class Transform;
}

class RotationCamera : public bc::Behaviour {
public:
    BC_COMPONENT(RotationCamera, bc::Behaviour)
    unsigned hooks() const override { return kStart | kUpdate; }
    void inspect(bc::FieldList& in) override;

    bc::Transform* playerCar = nullptr;  // the car orbited

    void start() override;
    void update() override;
};
