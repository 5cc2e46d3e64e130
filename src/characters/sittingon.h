#pragma once
// A person who sits down when something tagged "away" (the ice-cream van)
// arrives in its trigger volume: it stops walking, moves onto `sitpos` and
// sits.
#include "platform/Component.h"

namespace bc {
class Animator;
class Collider;
class Transform;
}  // namespace bc

class sittingon : public bc::Behaviour {
public:
    BC_COMPONENT(sittingon, bc::Behaviour)
    unsigned hooks() const override { return 0; }
    void inspect(bc::FieldList& in) override;

    bc::Animator* anim = nullptr;  // the animator of this object is meant
    bc::Transform* sitpos = nullptr;

    void onTriggerEnter(bc::Collider& other) override;
};
