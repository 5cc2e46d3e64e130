#pragma once
// A slow orbit: the camera circles the vertical axis through Target's
// position at 20 degrees per second of game time (still while paused).
#include "platform/Component.h"

namespace bc {
class Transform;
}

class Cameraaa : public bc::Behaviour {
public:
    BC_COMPONENT(Cameraaa, bc::Behaviour)
    unsigned hooks() const override { return kUpdate; }
    void inspect(bc::FieldList& in) override;

    bc::Transform* Target = nullptr;  // the point orbited

    void update() override;
};
