#pragma once
// Sits on the partner for the paying scene at a finish line: it holds the
// animator the finish sets "stand", "calculate" and "give" on, and the
// point the partner turns to face there. No behaviour of its own.
#include "director/ScriptLinks.h"
#include "platform/Component.h"

class GameManager;

namespace bc {
class Animator;
class Transform;
}  // namespace bc

class foundedPerson : public bc::Behaviour, public HoldsAnimator {
public:
    BC_COMPONENT(foundedPerson, bc::Behaviour)
    unsigned hooks() const override { return kStart; }
    void inspect(bc::FieldList& in) override;
    bc::Animator* heldAnimator() const override { return anim; }

    GameManager* GM = nullptr;
    bc::Animator* anim = nullptr;
    bc::Transform* target = nullptr;

    void start() override;
};
