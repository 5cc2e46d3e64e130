#pragma once
// A camera that aims at its subject once, when it first starts (the first
// time its object is shown), and then holds that view.
#include "platform/Component.h"

namespace bc {
class Transform;
}

class sheCuts : public bc::Behaviour {
public:
    BC_COMPONENT(sheCuts, bc::Behaviour)
    unsigned hooks() const override { return kStart; }
    void inspect(bc::FieldList& in) override;

    bc::Transform* Target = nullptr;  // the subject aimed at

    void start() override;
};
