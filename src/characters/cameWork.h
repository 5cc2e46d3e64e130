#pragma once
// A slow push-in: the camera faces Target and creeps along its own facing
// at 0.3 units per second of game time. Its right and left steps of the
// same size cancel; they are kept as the rig moves.
#include "platform/Component.h"

namespace bc {
class Transform;
}

class cameWork : public bc::Behaviour {
public:
    BC_COMPONENT(cameWork, bc::Behaviour)
    unsigned hooks() const override { return kUpdate; }
    void inspect(bc::FieldList& in) override;

    bc::Transform* Target = nullptr;  // the subject approached

    void update() override;
};
