#pragma once
// A seated person: it sets "sit" when it starts, and lends its animator to
// the scripted steps that reach the partner through it.
#include "director/ScriptLinks.h"
#include "platform/Component.h"

namespace bc {
class Animator;
}

class PersonSit : public bc::Behaviour, public HoldsAnimator {
public:
    BC_COMPONENT(PersonSit, bc::Behaviour)
    unsigned hooks() const override { return kStart; }
    void inspect(bc::FieldList& in) override;
    bc::Animator* heldAnimator() const override { return anim; }

    bc::Animator* anim = nullptr;

    void start() override;
};
