#pragma once
// A rising shot: the camera keeps facing its target while it climbs along
// its own up direction at 1 unit per second of game time.
#include "platform/Component.h"

namespace bc {
class Transform;
}

class videoCamera : public bc::Behaviour {
public:
    BC_COMPONENT(videoCamera, bc::Behaviour)
    unsigned hooks() const override { return kUpdate; }
    void inspect(bc::FieldList& in) override;

    bc::Transform* target = nullptr;  // the subject watched

    void update() override;
};
