#include "platform/NavAgent.h"

#include <algorithm>
#include <cmath>

#include "platform/CharacterMotor.h"
#include "platform/Engine.h"
#include "platform/Heading.h"
#include "platform/physics/Physics.h"

namespace bc {

void NavAgent::inspect(FieldList& in) {
    in.field("speed", speed);
    in.field("angularSpeed", angularSpeed);
    in.field("acceleration", acceleration);
    in.field("stoppingDistance", stoppingDistance);
    in.field("isStopped", isStopped);
}

void NavAgent::awake() { engine().physics().addMover(gameObject(), Physics::kAgent); }
void NavAgent::onDestroy() { engine().physics().removeMover(gameObject(), Physics::kAgent); }
void NavAgent::onEnable() { engine().physics().addAgent(*this); }

void NavAgent::onDisable() {
    engine().physics().removeAgent(*this);
    currentSpeed_ = 0;
    velocity_ = Vec3(0);
}

bool NavAgent::setDestination(const Vec3& target) {
    if (!isActiveAndEnabled()) return false;
    destination_ = target;
    hasPath_ = true;
    return true;
}

void NavAgent::resetPath() {
    hasPath_ = false;
    currentSpeed_ = 0;
}

Vec3 NavAgent::toDestination() const {
    Vec3 d = destination_ - transform().position();
    d.y = 0;
    return d;
}

float NavAgent::remainingDistance() const { return hasPath_ ? glm::length(toDestination()) : 0.0f; }

Vec3 NavAgent::desiredVelocity() const {
    if (!hasPath_ || isStopped || !isActiveAndEnabled()) return Vec3(0);
    Vec3 to = toDestination();
    float dist = glm::length(to);
    if (dist <= stoppingDistance || dist < 1e-5f) return Vec3(0);
    return to / dist * speed;
}

bool NavAgent::warp(const Vec3& position) {
    transform().setPosition(position);
    currentSpeed_ = 0;
    return true;
}

bool NavAgent::motorTakesOver() const {
    const CharacterMotor* motor = gameObject().getComponent<CharacterMotor>();
    return motor && motor->isDriven();
}

void NavAgent::step(float dt) {
    velocity_ = Vec3(0);
    Vec3 to = toDestination();
    float dist = glm::length(to);
    if (!hasPath_ || isStopped || dist <= stoppingDistance || dist < 1e-5f) {
        currentSpeed_ = 0;
        return;
    }
    if (!updatePosition || motorTakesOver()) return;
    currentSpeed_ = acceleration > 0 ? std::min(speed, currentSpeed_ + acceleration * dt) : speed;
    Vec3 dir = to / dist;
    Vec3 delta = dir * std::min(currentSpeed_ * dt, dist - stoppingDistance);
    Transform& t = transform();
    t.translate(delta);
    velocity_ = delta / dt;
    if (!updateRotation) return;
    t.setRotation(headingTowards(t.rotation(), dir, angularSpeed * dt));
}

}  // namespace bc
