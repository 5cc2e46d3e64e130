#pragma once
// A playing child that runs after its ball. Every frame the child's
// navigation agent is pointed at the target; while the agent is farther
// than its stopping distance the child's motor is driven along the agent's
// way. On arriving the child stops and sends the ball on (AiBallFollow)
// once: `chk` stays clear until the child is on its way again, so a child
// standing at the ball does not send it twice.
#include "platform/Component.h"

namespace bc {
class CharacterMotor;
class NavAgent;
class Transform;
}  // namespace bc

class AIChildControl : public bc::Behaviour {
public:
    BC_COMPONENT(AIChildControl, bc::Behaviour)
    unsigned hooks() const override { return kStart | kUpdate; }
    void inspect(bc::FieldList& in) override;

    bc::NavAgent* agent = nullptr;            // on the object or below it, found at start
    bc::CharacterMotor* character = nullptr;  // the object's own motor
    bc::Transform* target = nullptr;          // the ball chased
    bool chk = false;                         // on the way to the target

    void start() override;
    void update() override;
    void SetTarget(bc::Transform* newTarget) { target = newTarget; }

private:
    void arrive();
};
