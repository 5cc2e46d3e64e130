/*
 * Walking is split in two: move() stores the input and feeds the animator, and step() later turns
 * that input into blocked motion and rotation. The input stays until the next move(), so a driver
 * stops the motor by passing a zero vector. The motor is registered with the physics while
 * enabled, its object as a mover from awake to destruction.
 */
#include "platform/CharacterMotor.h"

#include <cmath>

#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Heading.h"
#include "platform/physics/Physics.h"

namespace bc {

namespace {
constexpr float kStill = 1e-4f;  // input shorter than this is no input
}

void CharacterMotor::inspect(FieldList& in) {
    in.field("moveSpeed", moveSpeed);
    in.field("runMultiplier", runMultiplier);
    in.field("turnSpeed", turnSpeed);
    in.ref("animator", animator);
}

void CharacterMotor::awake() { engine().physics().addMover(gameObject(), Physics::kMotor); }
void CharacterMotor::onDestroy() { engine().physics().removeMover(gameObject(), Physics::kMotor); }
void CharacterMotor::onEnable() { engine().physics().addMotor(*this); }

void CharacterMotor::onDisable() {
    engine().physics().removeMotor(*this);
    velocity_ = Vec3(0);
}

// Disabling leaves input_ as it was, so the input alone does not tell.
bool CharacterMotor::isDriven() const { return glm::length(input_) > kStill && isActiveAndEnabled(); }

void CharacterMotor::move(const Vec3& move, bool crouch, bool /*jump*/, bool run) {
    Vec3 flat(move.x, 0, move.z);
    float len = glm::length(flat);
    if (len > 1) flat /= len;
    if (len <= kStill) flat = Vec3(0);
    input_ = flat;
    speedFactor_ = (run ? runMultiplier : 1.0f) * (crouch ? crouchMultiplier : 1.0f);
    // Brings the way into the object's own axes: facing +X and moving along +X gives local z = 1
    // and a turn of 0.
    Vec3 local = glm::conjugate(transform().rotation()) * flat;
    forward_ = local.z * (run ? 1.0f : 0.5f);
    turn_ = glm::length(flat) > 0 ? std::atan2(local.x, local.z) : 0.0f;
    writeAnimator();
}

Animator* CharacterMotor::ownAnimator() {
    // Looked up again only when the object's components change.
    std::size_t count = gameObject().components().size();
    // lookedUpAt_ starts at a count no object has, which forces the first lookup.
    if (lookedUpAt_ != count || (found_ && found_->isDestroyed())) {
        found_ = gameObject().getComponent<Animator>();
        lookedUpAt_ = count;
    }
    return found_;
}

void CharacterMotor::writeAnimator() {
    if (animator && animator->isDestroyed()) animator = nullptr;
    Animator* target = animator ? animator : ownAnimator();
    if (!target) return;
    target->setFloat("Forward", forward_);
    target->setFloat("Turn", turn_);
}

void CharacterMotor::step(float dt) {
    velocity_ = Vec3(0);
    float len = glm::length(input_);
    if (len <= kStill) return;
    Vec3 moved = engine().physics().moveBlocked(gameObject(), input_ * (moveSpeed * speedFactor_ * dt));
    // Taken from the distance really covered, so a fully blocked motor reports zero.
    velocity_ = moved / dt;
    Transform& t = transform();
    t.setRotation(headingTowards(t.rotation(), input_, turnSpeed * dt));
}

}  // namespace bc
