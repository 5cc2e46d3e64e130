/*
 * Walks an object along a planned route, one fixed step at a time. setDestination() stores the
 * goal and plans if needed; step() plans again when the route has gone stale, passes the corners
 * already reached, and then moves and turns the object. The remaining distance and the desired
 * velocity come from the same corner list and next_, so they agree with what step() does.
 * Destination, path flag and corners outlive a disable; only the speed is cleared.
 */
#include "platform/NavAgent.h"

#include <algorithm>
#include <cmath>

#include "platform/CharacterMotor.h"
#include "platform/Engine.h"
#include "platform/Heading.h"
#include "platform/NavWorld.h"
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

namespace {
constexpr float kReplanShift = 0.5f;    // a destination that moved further is planned for anew
constexpr float kCornerReached = 0.15f;  // a corner this near is passed
constexpr float kStretchLeft = 4.0f;     // a long walk's next stretch is planned this near the end of the last
constexpr float kPlacedJump = 1.0f;      // moved further between steps: placed elsewhere, plan anew

float flatDistance(Vec3 a, Vec3 b) { return glm::length(Vec2(a.x - b.x, a.z - b.z)); }
}  // namespace

bool NavAgent::setDestination(const Vec3& target) {
    if (!isActiveAndEnabled()) return false;
    destination_ = target;
    hasPath_ = true;
    if (!planned_ || flatDistance(target, plannedTo_) > kReplanShift || placedElsewhere()) {
        plan();
    } else if (complete_ && !windowed_ && !corners_.empty()) {
        // A goal that shifted by at most half a metre only drags the last corner along, which
        // saves a search for each small move of a followed target. plannedTo_ stays as it was, so
        // small shifts add up and lead to a new plan in the end.
        corners_.back().x = target.x;
        corners_.back().z = target.z;
    }
    return true;
}

bool NavAgent::stretchWalked() const {
    return windowed_ && !corners_.empty() && flatDistance(transform().position(), corners_.back()) < kStretchLeft;
}

bool NavAgent::placedElsewhere() const { return flatDistance(transform().position(), lastPosition_) > kPlacedJump; }

void NavAgent::plan() {
    Physics& physics = engine().physics();
    lastPosition_ = transform().position();
    NavRoute route = physics.navigation().route(lastPosition_, destination_, radius);
    corners_ = std::move(route.points);
    next_ = 0;
    planned_ = true;
    plannedTo_ = destination_;
    // Remembers which state of the solid colliders the route was made for; step() plans anew once
    // the epoch differs.
    plannedEpoch_ = physics.solidEpoch();
    complete_ = route.complete;
    windowed_ = route.windowed;
}

void NavAgent::resetPath() {
    hasPath_ = false;
    planned_ = false;
    complete_ = true;
    corners_.clear();
    next_ = 0;
    currentSpeed_ = 0;
}

void NavAgent::passCorners() {
    const Vec3 at = transform().position();
    while (next_ + 1 < corners_.size() && flatDistance(at, corners_[next_]) < kCornerReached) ++next_;
}

// Heads straight for the destination when no corners are planned. Height is dropped, so the agent
// never moves up or down.
Vec3 NavAgent::toCorner() const {
    const Vec3 target = next_ < corners_.size() ? corners_[next_] : destination_;
    Vec3 d = target - transform().position();
    d.y = 0;
    return d;
}

float NavAgent::remainingDistance() const {
    if (!hasPath_) return 0.0f;
    float left = glm::length(toCorner());
    // Adds the legs after the next corner: 2 m to that corner and 3 m on to the last one make 5 m.
    for (std::size_t i = next_; i + 1 < corners_.size(); ++i) left += flatDistance(corners_[i], corners_[i + 1]);
    // Beyond the stretch planned so far, the rest of a long walk as the crow flies.
    if (windowed_ && !corners_.empty()) left += flatDistance(corners_.back(), destination_);
    return left;
}

Vec3 NavAgent::desiredVelocity() const {
    if (!hasPath_ || isStopped || !isActiveAndEnabled()) return Vec3(0);
    const float left = remainingDistance();
    const Vec3 to = toCorner();
    const float dist = glm::length(to);
    if (left <= stoppingDistance || dist < 1e-5f) return Vec3(0);
    return to / dist * speed;
}

bool NavAgent::warp(const Vec3& position) {
    transform().setPosition(position);
    currentSpeed_ = 0;
    // The old corners no longer fit the new place, so the next step plans again if there is a
    // path.
    planned_ = false;
    return true;
}

bool NavAgent::motorTakesOver() const {
    const CharacterMotor* motor = gameObject().getComponent<CharacterMotor>();
    return motor && motor->isDriven();
}

void NavAgent::step(float dt) {
    velocity_ = Vec3(0);
    // This check must come before lastPosition_ is updated below, or a jump since the last step
    // would go unnoticed.
    if (hasPath_ && (!planned_ || plannedEpoch_ != engine().physics().solidEpoch() || placedElsewhere() || stretchWalked()))
        plan();
    lastPosition_ = transform().position();
    passCorners();
    const float left = remainingDistance();
    const Vec3 to = toCorner();
    const float dist = glm::length(to);
    if (!hasPath_ || isStopped || left <= stoppingDistance || dist < 1e-5f) {
        currentSpeed_ = 0;
        return;
    }
    // Planning and corner passing above have already run, so the route keeps up with an object
    // that something else moves.
    if (!updatePosition || motorTakesOver()) return;
    currentSpeed_ = acceleration > 0 ? std::min(speed, currentSpeed_ + acceleration * dt) : speed;
    const Vec3 dir = to / dist;
    // The shortest of three lengths keeps the agent from overshooting the corner or entering the
    // stopping distance: at 3.5 m/s and 0.02 s a step is 0.07 m, but with 1.05 m left and a
    // stopping distance of 1 m it is 0.05 m.
    const Vec3 delta = dir * std::min({currentSpeed_ * dt, left - stoppingDistance, dist});
    Transform& t = transform();
    t.translate(delta);
    velocity_ = delta / dt;
    // Records the agent's own move, so that the next step measures only what others did to the
    // object.
    lastPosition_ = t.position();
    passCorners();
    if (!updateRotation) return;
    t.setRotation(headingTowards(t.rotation(), dir, angularSpeed * dt));
}

}  // namespace bc
