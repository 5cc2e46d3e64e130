#include "platform/OrbitCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/CharacterMotor.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ColliderShape.h"
#include "platform/Engine.h"
#include "platform/MeshRenderer.h"
#include "platform/NavAgent.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"

namespace bc {

namespace {
// How far in front of what hides the target the camera stops, so the wall
// is not cut by the near plane either.
constexpr float kWallMargin = 0.2f;
// Colliders a line-of-sight ray looks through before it gives up (the
// character, the family walking behind it).
constexpr int kMostSkipped = 8;
constexpr float kStepPast = 1e-3f;

GameObject* objectOfTransform(Transform* t) { return t ? &t->gameObject() : nullptr; }

const GameObject& rootOf(const GameObject& o) {
    const GameObject* r = &o;
    while (r->parent()) r = r->parent();
    return *r;
}

// The horizontal heading of a transform, or none when it faces straight up
// or down.
bool headingOf(const Transform& t, Vec3& heading) {
    Vec3 f = t.forward();
    f.y = 0;
    if (glm::length(f) < 1e-4f) return false;
    heading = glm::normalize(f);
    return true;
}

// How far a ray that reached `from` on or inside the shape still runs
// inside it: where a ray back from beyond the shape enters it.
float distanceInside(const ColliderShape& shape, const Vec3& from, const Vec3& direction) {
    const float span = glm::length(shape.bounds().size()) + 0.01f;
    float back = 0;
    Vec3 normal;
    if (!rayHitsShape(shape, from + direction * span, -direction, span, &back, &normal)) return 0;
    return span - back;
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

bool OrbitCamera::blocksView(const GameObject& own) const {
    if (hasLiveTarget() && &rootOf(own) == &rootOf(target_->gameObject())) return false;
    for (const GameObject* o = &own; o; o = o->parent())
        if (o->getComponent<Rigidbody>() || o->getComponent<CharacterMotor>() || o->getComponent<NavAgent>())
            return false;
    return true;
}

float OrbitCamera::clearDistance(const Vec3& origin, const Vec3& direction, float length) {
    const float clear = clearOfColliders(origin, direction, length);
    return sceneryBlocksView_ ? clearOfScenery(origin, direction, clear) : clear;
}

float OrbitCamera::clearOfColliders(const Vec3& origin, const Vec3& direction, float length) {
    float travelled = 0;
    for (int skipped = 0; skipped <= kMostSkipped && travelled < length; ++skipped) {
        RaycastHit hit;
        if (!engine().physics().raycast(origin + direction * travelled, direction, length - travelled,
                                        lineOfSightMask_, &hit))
            return length;
        if (blocksView(hit.collider->gameObject())) return travelled + hit.distance;
        // Look through it: go on from where the ray leaves it.
        travelled += hit.distance + distanceInside(hit.collider->worldShape(), hit.point, direction) + kStepPast;
    }
    return length;
}

void OrbitCamera::collectScenery() {
    const auto& objects = engine().objects();
    const std::uint64_t newest = objects.empty() ? 0 : objects.back()->id();
    if (objects.size() == sceneryObjectCount_ && newest == sceneryNewestId_) return;
    sceneryObjectCount_ = objects.size();
    sceneryNewestId_ = newest;
    scenery_.clear();
    for (MeshRenderer* r : engine().findObjectsOfType<MeshRenderer>(true))
        if (r->shape() == MeshRenderer::Shape::Box) scenery_.emplace_back().renderer = r;
}

namespace {
// False only when the segment from origin along the unit direction cannot
// come within `reach` of the centre (so cannot touch a box inside it).
bool segmentNears(const Vec3& center, float reach, const Vec3& origin, const Vec3& direction, float length) {
    const float along = std::clamp(glm::dot(center - origin, direction), 0.0f, length);
    const Vec3 off = center - (origin + direction * along);
    return glm::dot(off, off) <= reach * reach;
}
}  // namespace

float OrbitCamera::clearOfScenery(const Vec3& origin, const Vec3& direction, float length) {
    collectScenery();
    float best = length;
    for (SceneryBox& s : scenery_) {
        MeshRenderer* r = s.renderer;
        if (r->gameObject().isDestroyed() || !r->visible()) continue;
        const Transform& t = r->transform();
        if (t.version() != s.seenVersion) {
            // The drawn box is the unit cube scaled by the object.
            s.box = ColliderShape::box(t.position(), t.rotation(), glm::abs(t.lossyScale()) * 0.5f);
            s.reach = glm::length(s.box.halfExtents) * 1.001f + 1e-3f;
            s.seenVersion = t.version();
        }
        // Most boxes lie far off the line of sight: the sphere test skips
        // the exact one for them.
        if (!segmentNears(s.box.center, s.reach, origin, direction, best)) continue;
        const ColliderShape& box = s.box;
        float at = 0;
        Vec3 normal;
        if (!rayHitsShape(box, origin, direction, best, &at, &normal) || at >= best) continue;
        // A box round the look-at point hides it from everywhere: no help.
        if (at <= 0 || !blocksView(r->gameObject())) continue;
        best = at;
    }
    return best;
}

bool OrbitCamera::seesTargetFrom(const Vec3& at) {
    const Vec3 eye = target_->position();
    const float length = glm::length(at - eye);
    return length <= 1e-4f || clearDistance(eye, (at - eye) / length, length) >= length;
}

void OrbitCamera::place(const Vec3& followed, float realDt, bool snap) {
    followed_ = followed;
    const Vec3 eye = target_->position();
    const Vec3 arm = followed - eye;
    const float length = glm::length(arm);
    Vec3 at = followed;
    if (length > 1e-4f) {
        const Vec3 direction = arm / length;
        const float clear = clearDistance(eye, direction, length);
        const float outStep = easeOutSpeed_ > 0 ? easeOutSpeed_ * realDt : kUnlimited;
        if (clear < length) {
            const float limit = std::min(length, std::max(clear - kWallMargin, minimumDistance_));
            reach_ = snap || limit < reach_ ? limit : std::min(limit, reach_ + outStep);
        } else if (snap || reach_ + outStep >= length) {
            reach_ = kUnlimited;
        } else {
            reach_ += outStep;
        }
        at = eye + direction * std::min(reach_, length);
    } else {
        reach_ = kUnlimited;
    }
    transform().setPosition(at);
    transform().lookAt(eye);
    placed_ = transform().position();
}

void OrbitCamera::snapToTarget() {
    if (!hasLiveTarget()) return;
    snapPending_ = false;
    place(desiredPosition(), 0, true);
}

void OrbitCamera::lateUpdate() {
    if (!hasLiveTarget()) return;
    if (snapPending_) {
        snapToTarget();
        return;
    }
    // Follow on from the unblocked place, unless a script moved the camera.
    const Vec3 here = transform().position();
    const bool moved = glm::length(here - placed_) > 1e-4f;
    Vec3 followed = moved ? here : followed_;
    const float dt = engine().deltaTime();
    if (dt > 0) {
        const float blend = followSpeed_ <= 0 ? 1.0f : 1.0f - std::exp(-followSpeed_ * dt);
        followed += (desiredPosition() - followed) * blend;
    } else if (reach_ >= kUnlimited && seesTargetFrom(followed)) {
        return;  // paused with a clear view: hold still
    }
    place(followed, engine().time().unscaledDeltaTime, false);
}

}  // namespace bc
