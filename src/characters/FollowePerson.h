#pragma once
// A person (or the old man's dog) trailing someone without a navigation
// agent: beyond 3.5 m it steps along its own facing at 6 m/s and turns to
// face `FollowTarget`; within it, it stands.
#include "platform/Component.h"

namespace bc {
class Animator;
class Transform;
}  // namespace bc

class FollowePerson : public bc::Behaviour {
public:
    BC_COMPONENT(FollowePerson, bc::Behaviour)
    unsigned hooks() const override { return kStart | kUpdate; }
    void inspect(bc::FieldList& in) override;

    bc::Transform* FollowTarget = nullptr;
    float distance = 0;
    bc::Animator* anim = nullptr;  // set in the scene; the own animator when left empty

    void start() override;
    void update() override;
};
