#pragma once
// A ball that hops when a foot touches it: a collider tagged "PlayerFoot"
// that collides with the ball or enters its trigger volume pushes it up
// with a force of 50 for one physics step.
#include "platform/Component.h"

namespace bc {
class Collider;
class Rigidbody;
}  // namespace bc

class BallMovement : public bc::Behaviour {
public:
    BC_COMPONENT(BallMovement, bc::Behaviour)
    unsigned hooks() const override { return kStart; }
    void inspect(bc::FieldList& in) override;

    bc::Rigidbody* rb = nullptr;  // the ball's body, taken at start

    void start() override;
    void onCollisionEnter(bc::Collider& other) override;
    void onTriggerEnter(bc::Collider& other) override;

private:
    void kickedBy(const bc::Collider& other);
};
