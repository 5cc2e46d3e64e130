#pragma once
// The partner walking to a place: while farther than 2 m from `target` it
// switches its navigation agent on and walks towards `desti`; within 2 m it
// stops the walk animation but leaves the agent as it is.
#include "director/ScriptLinks.h"
#include "platform/Component.h"

class GameManager;

namespace bc {
class Animator;
class GameObject;
class NavAgent;
class Transform;
}  // namespace bc

class walkingPlayer : public bc::Behaviour, public FollowsTarget, public HoldsAnimator {
public:
    BC_COMPONENT(walkingPlayer, bc::Behaviour)
    unsigned hooks() const override { return kStart | kUpdate; }
    void inspect(bc::FieldList& in) override;
    void setFollowTarget(bc::Transform* t) override { target = t; }
    bc::Animator* heldAnimator() const override { return anim; }

    bc::Animator* anim = nullptr;
    GameManager* GM = nullptr;
    bc::NavAgent* Agent = nullptr;
    bc::GameObject* desti = nullptr;
    bc::Transform* target = nullptr;
    float distance = 0;

    void start() override;
    void update() override;
};
