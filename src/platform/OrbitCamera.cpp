#include "platform/OrbitCamera.h"

#include <cmath>

#include "platform/Engine.h"

namespace bc {

namespace {
GameObject* objectOfTransform(Transform* t) { return t ? &t->gameObject() : nullptr; }

// The horizontal heading of a transform, or none when it faces straight up
// or down.
bool headingOf(const Transform& t, Vec3& heading) {
    Vec3 f = t.forward();
    f.y = 0;
    if (glm::length(f) < 1e-4f) return false;
    heading = glm::normalize(f);
    return true;
}
}  // namespace

void OrbitCamera::inspect(FieldList& in) {
    GameObject* target = objectOfTransform(target_);
    GameObject* orientation = objectOfTransform(orientation_);
    in.ref("target", target);
    in.ref("smartFollowOrientation", orientation);
    in.field("distance", distance_);
    in.field("height", height_);
}

bool OrbitCamera::hasLiveTarget() const { return target_ && !target_->gameObject().isDestroyed(); }

Vec3 OrbitCamera::desiredPosition() const {
    if (!hasLiveTarget()) return transform().position();
    Vec3 heading{0, 0, 1};
    const Transform* orientation =
        orientation_ && !orientation_->gameObject().isDestroyed() ? orientation_ : target_;
    if (!headingOf(*orientation, heading)) headingOf(*target_, heading);
    return target_->position() - heading * distance_ + Vec3(0, height_, 0);
}

void OrbitCamera::snapToTarget() {
    if (!hasLiveTarget()) return;
    snapPending_ = false;
    transform().setPosition(desiredPosition());
    transform().lookAt(target_->position());
}

void OrbitCamera::lateUpdate() {
    if (!hasLiveTarget()) return;
    if (snapPending_) {
        snapToTarget();
        return;
    }
    const float dt = engine().deltaTime();
    if (dt <= 0) return;
    const float blend = followSpeed_ <= 0 ? 1.0f : 1.0f - std::exp(-followSpeed_ * dt);
    const Vec3 from = transform().position();
    transform().setPosition(from + (desiredPosition() - from) * blend);
    transform().lookAt(target_->position());
}

}  // namespace bc
