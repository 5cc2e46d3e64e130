#pragma once
// A spouse following the steered avatar on a navigation agent: it stands
// still while within the agent's stopping distance + 1 of `target`, and
// otherwise walks towards `desti` (the follow point behind the avatar)
// facing `target`. The goal reactions and scripted steps disable the whole
// component while they own the couple, and borrow its animator.
#include "director/ScriptLinks.h"
#include "platform/Component.h"

class GameManager;

namespace bc {
class Animator;
class GameObject;
class NavAgent;
class Transform;
}  // namespace bc

class FollowPlayer : public bc::Behaviour, public FollowsTarget, public HoldsAnimator {
public:
    BC_COMPONENT(FollowPlayer, bc::Behaviour)
    unsigned hooks() const override { return kStart | kUpdate; }
    void inspect(bc::FieldList& in) override;
    void setFollowTarget(bc::Transform* t) override { target = t; }
    bc::Animator* heldAnimator() const override { return anim; }

    bc::Animator* anim = nullptr;
    GameManager* GM = nullptr;
    bc::NavAgent* Agent = nullptr;
    bc::GameObject* desti = nullptr;   // where to walk
    bc::Transform* target = nullptr;   // whom to face and stay near
    float distance = 0;                // last distance to target

    void start() override;
    void update() override;
};
