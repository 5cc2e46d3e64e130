#pragma once
// The property dealer's script. When it starts it takes the avatar's own
// animator and sets the telephone pose for the stage: on the phone in
// stages 3 and 8, off it everywhere but stage 2, which it leaves alone.
// The component is disabled in most stages, so its start may never run;
// the scene assigns `anim` beforehand for whoever reaches the animator
// through it (the director's "the dealer phones").
#include "director/ScriptLinks.h"
#include "platform/Component.h"

class GameManager;

namespace bc {
class Animator;
}

class Dealer : public bc::Behaviour, public HoldsAnimator {
public:
    BC_COMPONENT(Dealer, bc::Behaviour)
    unsigned hooks() const override { return kStart; }
    void inspect(bc::FieldList& in) override;
    bc::Animator* heldAnimator() const override { return anim; }

    GameManager* GM = nullptr;
    bc::Animator* anim = nullptr;

    void start() override;
};
