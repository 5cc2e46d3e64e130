#include "platform/OrbitCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/Camera.h"
#include "platform/CharacterMotor.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ColliderShape.h"
#include "platform/Engine.h"
#include "platform/Input.h"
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
// The camera keeps room for its near plane on the widest screen the window
// is drawn on, coming in by this much at a time to find it.
constexpr float kWidestAspect = 21.0f / 9.0f;
constexpr float kRoomStep = 0.1f;
// Where coming in is not enough (the target against a wall), the camera
// steps out of what crowds it, a little past the reach, at most this often.
constexpr int kMostPushes = 3;
constexpr float kRiseStep = 0.25f;  // m, a hemmed-in camera rises by
constexpr float kMostRise = 2.0f;
constexpr float kPushPast = 0.01f;

// The view's own turning: it follows a heading within kFollowCone of where
// it looks (fully within kFullCone) that the target moves along (within
// kAlongMotion), while the target moves at kMovingSpeed or more (a pause of
// kStopAfter is a stop), coming in over the first kFollowDelay seconds of
// moving, and not for kHandHold seconds after a turn by hand. kFollowGain
// slows it as it comes round.
constexpr float kFullCone = glm::radians(50.0f);
constexpr float kFollowCone = glm::radians(80.0f);
constexpr float kFollowDelay = 0.4f;
constexpr float kMovingSpeed = 0.5f;
constexpr float kStopAfter = 0.1f;
constexpr float kAlongMotion = glm::radians(30.0f);
constexpr float kHandHold = 1.5f;
constexpr float kFollowGain = 2.0f;
// The tilt by hand stays within these, and a zoom step is a tenth nearer.
constexpr float kLowestTilt = glm::radians(5.0f);
constexpr float kHighestTilt = glm::radians(70.0f);
constexpr float kZoomStep = 0.9f;

float wrapAngle(float a) {
    while (a > kPi) a -= 2 * kPi;
    while (a < -kPi) a += 2 * kPi;
    return a;
}

float yawOf(const Vec3& flat) { return std::atan2(flat.x, flat.z); }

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

Vec3 OrbitCamera::aimPoint() const {
    const Vec3 at = target_->position();
    if (aimHeight_ == 0 || !target_->gameObject().getComponent<CharacterMotor>()) return at;
    return at + Vec3(0, aimHeight_, 0);
}

bool OrbitCamera::followedYaw(float& yaw) const {
    if (!hasLiveTarget()) return false;
    Vec3 heading;
    const Transform* orientation =
        orientation_ && !orientation_->gameObject().isDestroyed() ? orientation_ : target_;
    if (!headingOf(*orientation, heading) && !headingOf(*target_, heading)) return false;
    yaw = yawOf(heading);
    return true;
}

Vec3 OrbitCamera::desiredPosition() const {
    if (!hasLiveTarget()) return transform().position();
    return desiredPosition(aimPoint());
}

Vec3 OrbitCamera::desiredPosition(const Vec3& pivot) const {
    const float setTilt = std::atan2(height_, distance_);
    const float tilt = std::clamp(setTilt + tilt_, std::min(setTilt, kLowestTilt), std::max(setTilt, kHighestTilt));
    const float arm = std::hypot(height_, distance_) * zoom_;
    const Vec3 back{-std::sin(yaw_), 0, -std::cos(yaw_)};
    if (tilt_ == 0 && zoom_ == 1) return pivot + back * distance_ + Vec3(0, height_, 0);
    return pivot + back * (arm * std::cos(tilt)) + Vec3(0, arm * std::sin(tilt), 0);
}

void OrbitCamera::orbit(Vec2 degrees) {
    if (degrees == Vec2(0, 0)) return;
    yaw_ = wrapAngle(yaw_ + glm::radians(degrees.x));
    const float setTilt = std::atan2(height_, distance_);
    const float low = std::min(setTilt, kLowestTilt) - setTilt, high = std::max(setTilt, kHighestTilt) - setTilt;
    tilt_ = std::clamp(tilt_ + glm::radians(degrees.y), low, high);
    sinceHand_ = 0;
}

void OrbitCamera::zoomBy(float steps) {
    if (steps == 0) return;
    zoom_ = std::clamp(zoom_ * std::pow(kZoomStep, steps), kNearestZoom, kFarthestZoom);
}

void OrbitCamera::takeHandInput() {
    const Input& input = engine().input();
    orbit(input.look());
    zoomBy(input.zoom());
}

void OrbitCamera::follow(float dt) {
    const Vec3 now = aimPoint();
    Vec3 step = now - lastTarget_;
    step.y = 0;
    lastTarget_ = now;
    // Physics steps need not fall in every frame: a frame or two without a
    // move is no stop.
    if (glm::length(step) >= kMovingSpeed * dt) {
        movingFor_ += dt;
        stillFor_ = 0;
    } else if ((stillFor_ += dt) > kStopAfter) {
        movingFor_ = 0;
    }
    sinceHand_ += dt;
    float wanted = 0;
    if (movingFor_ <= 0 || sinceHand_ < kHandHold || !followedYaw(wanted)) return;
    // A heading that the motion does not share yet (the character still
    // turning round) is not followed either.
    if (glm::length(step) > 1e-5f && std::abs(wrapAngle(wanted - yawOf(step))) > kAlongMotion) return;
    const float off = wrapAngle(wanted - yaw_);
    const float size = std::abs(off);
    if (size >= kFollowCone) return;  // turned back or aside: the view stays
    const float share = size <= kFullCone ? 1.0f : (kFollowCone - size) / (kFollowCone - kFullCone);
    const float ramp = std::min(1.0f, movingFor_ / kFollowDelay);
    const float rate = std::min(glm::radians(turnRate_), kFollowGain * size) * share * ramp;
    yaw_ = wrapAngle(yaw_ + std::copysign(std::min(size, rate * dt), off));
}

bool OrbitCamera::blocksView(const RaycastHit& hit) const {
    const GameObject& own = hit.collider->gameObject();
    return !hit.mover && !(hasLiveTarget() && &rootOf(own) == &rootOf(target_->gameObject()));
}

bool OrbitCamera::blocksView(const GameObject& own) const {
    if (hasLiveTarget() && &rootOf(own) == &rootOf(target_->gameObject())) return false;
    for (const GameObject* o = &own; o; o = o->parent())
        if (o->getComponent<Rigidbody>() || o->getComponent<CharacterMotor>() || o->getComponent<NavAgent>())
            return false;
    return true;
}

float OrbitCamera::clearDistance(const Vec3& origin, const Vec3& direction, float length) {
    scenery_.beginPass();
    return clearDistanceNow(origin, direction, length);
}

float OrbitCamera::clearDistanceNow(const Vec3& origin, const Vec3& direction, float length) {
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
        if (blocksView(hit)) return travelled + hit.distance;
        // Look through it: go on from where the ray leaves it.
        travelled += hit.distance + distanceInside(hit.collider->worldShape(), hit.point, direction) + kStepPast;
    }
    return length;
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
    float best = length;
    for (const CameraScenery::Live& near : scenery_.live(engine(), origin, length)) {
        // Most boxes lie far off the line of sight: the sphere test skips
        // the exact one for them.
        if (!segmentNears(near.center, near.reach, origin, direction, best)) continue;
        float at = 0;
        Vec3 normal;
        if (!rayHitsShape(near.box->box, origin, direction, best, &at, &normal) || at >= best) continue;
        // A box round the look-at point hides it from everywhere: no help.
        if (at <= 0 || !blocksView(near.box->renderer->gameObject())) continue;
        best = at;
    }
    return best;
}

float OrbitCamera::nearReach() const {
    const Camera* camera = gameObject().getComponent<Camera>();
    if (!camera) return 0;
    const float up = std::tan(glm::radians(camera->fieldOfView() * 0.5f));
    return camera->nearClip() * std::sqrt(1 + up * up * (1 + kWidestAspect * kWidestAspect));
}

namespace {

// The point of the shape nearest `p` (p itself when inside).
Vec3 nearestPoint(const ColliderShape& shape, const Vec3& p) {
    if (shape.kind == ColliderShape::Kind::Box) {
        const Vec3 local = glm::inverse(shape.rotation) * (p - shape.center);
        return shape.center + shape.rotation * glm::clamp(local, -shape.halfExtents, shape.halfExtents);
    }
    const Vec3 core = shape.b - shape.a;
    const float squared = glm::dot(core, core);
    const float along = squared > 1e-8f ? std::clamp(glm::dot(p - shape.a, core) / squared, 0.0f, 1.0f) : 0;
    const Vec3 axis = shape.a + core * along;
    const Vec3 off = p - axis;
    const float d = glm::length(off);
    return d <= shape.radius ? p : axis + off * (shape.radius / d);
}

// True when the ball round `p` lies clear of the box beyond one of the
// box's faces (with room for rounding), so the exact overlap test would
// find none: a cheap look first, as a near box is mostly not touched.
bool ballClearOfBox(const ColliderShape& box, const Vec3& p, float radius) {
    constexpr float kRoom = 1e-3f;
    const Vec3 gap = glm::abs(glm::conjugate(box.rotation) * (p - box.center)) - box.halfExtents;
    const float limit = radius + kRoom;
    return gap.x > limit || gap.y > limit || gap.z > limit;
}

// From inside a box, the way out through its nearest face: that face's
// point and outward normal. False inside a round shape's core.
bool wayOut(const ColliderShape& shape, const Vec3& p, Vec3& face, Vec3& normal) {
    if (shape.kind != ColliderShape::Kind::Box) return false;
    Vec3 local = glm::inverse(shape.rotation) * (p - shape.center);
    int axis = 0;
    for (int i = 1; i < 3; ++i)
        if (shape.halfExtents[i] - std::abs(local[i]) < shape.halfExtents[axis] - std::abs(local[axis])) axis = i;
    const float side = local[axis] < 0 ? -1.0f : 1.0f;
    local[axis] = side * shape.halfExtents[axis];
    Vec3 outward(0);
    outward[axis] = side;
    face = shape.center + shape.rotation * local;
    normal = shape.rotation * outward;
    return true;
}
}  // namespace

const ColliderShape* OrbitCamera::crowding(const Vec3& eye, float reach) {
    const ColliderShape room = ColliderShape::round(eye, eye, reach);
    const Vec3 from = aimPoint();
    for (const CameraScenery::Live& near : scenery_.live(engine(), from, glm::length(eye - from) + reach)) {
        if (!near.solid || glm::length(near.center - eye) > near.reach + reach) continue;
        if (!ballClearOfBox(near.box->box, eye, reach) && shapesOverlap(room, near.box->box)) return &near.box->box;
    }
    for (const ColliderShape& person : scenery_.people())
        if (shapesOverlap(room, person)) return &person;
    return nullptr;
}

// Steps the camera straight out of what still crowds it, a few times over
// (out of one thing may be into another).
Vec3 OrbitCamera::pushedClear(Vec3 eye) {
    const float reach = nearReach();
    for (int tries = 0; tries < kMostPushes; ++tries) {
        const ColliderShape* shape = crowding(eye, reach);
        if (!shape) break;
        Vec3 nearest = nearestPoint(*shape, eye);
        Vec3 out = eye - nearest;
        if (glm::length(out) < 1e-4f && !wayOut(*shape, eye, nearest, out)) break;
        eye = nearest + glm::normalize(out) * (reach + kPushPast);
    }
    if (!crowding(eye, reach)) return eye;
    // Hemmed in (a narrow doorway with someone in it: out of a jamb is into
    // the person): rise straight up, over the jambs' tops if need be, and
    // look down from there. Straight up keeps the view's heading.
    for (float up = kRiseStep; up <= kMostRise; up += kRiseStep)
        if (!crowding(eye + Vec3(0, up, 0), reach)) return eye + Vec3(0, up, 0);
    return eye;
}

float OrbitCamera::roomyDistance(const Vec3& from, const Vec3& direction, float length) {
    if (!sceneryBlocksView_) return length;
    scenery_.collect(engine());
    const float reach = nearReach();
    float at = length;
    while (at > minimumDistance_ && crowding(from + direction * at, reach))
        at = std::max(minimumDistance_, at - kRoomStep);
    return at;
}

bool OrbitCamera::seesTargetFrom(const Vec3& at) {
    const Vec3 eye = aimPoint();
    const float length = glm::length(at - eye);
    return length <= 1e-4f || clearDistance(eye, (at - eye) / length, length) >= length;
}

void OrbitCamera::place(const Vec3& followed, float realDt, bool snap) {
    followed_ = followed;
    scenery_.beginPass();
    const Vec3 eye = aimPoint();
    const Vec3 arm = followed - eye;
    const float length = glm::length(arm);
    Vec3 at = followed;
    if (length > 1e-4f) {
        const Vec3 direction = arm / length;
        const float clear = clearDistanceNow(eye, direction, length);
        const float outStep = easeOutSpeed_ > 0 ? easeOutSpeed_ * realDt : kUnlimited;
        if (clear < length) {
            const float limit = std::min(length, std::max(clear - kWallMargin, minimumDistance_));
            reach_ = snap || limit < reach_ ? limit : std::min(limit, reach_ + outStep);
        } else if (snap || reach_ + outStep >= length) {
            reach_ = kUnlimited;
        } else {
            reach_ += outStep;
        }
        at = eye + direction * roomyDistance(eye, direction, std::min(reach_, length));
        if (sceneryBlocksView_) at = pushedClear(at);
    } else {
        reach_ = kUnlimited;
    }
    transform().setPosition(at);
    face(at, eye);
    placed_ = transform().position();
    // The drawn boxes stood still while the camera moved, unless they move with it.
    if (!gameObject().children().empty() || gameObject().getComponent<MeshRenderer>()) scenery_.beginPass();
    noteLookedThrough(eye, at);
}

void OrbitCamera::face(const Vec3& at, const Vec3& eye) {
    transform().lookAt(glm::length(pivot_ - at) > 0.3f ? pivot_ : eye);
}

void OrbitCamera::noteLookedThrough(const Vec3& eye, const Vec3& at) {
    lookedThrough_.clear();
    const float length = glm::length(at - eye);
    if (length <= 1e-4f) return;
    const Vec3 direction = (at - eye) / length;
    const GameObject* own = hasLiveTarget() ? &rootOf(target_->gameObject()) : nullptr;
    auto note = [&](const GameObject& o) {
        const GameObject* root = &rootOf(o);
        if (root != own && std::find(lookedThrough_.begin(), lookedThrough_.end(), root) == lookedThrough_.end())
            lookedThrough_.push_back(root);
    };
    float travelled = 0;
    for (int skipped = 0; skipped <= kMostSkipped && travelled < length; ++skipped) {
        RaycastHit hit;
        if (!engine().physics().raycast(eye + direction * travelled, direction, length - travelled,
                                        lineOfSightMask_, &hit))
            break;
        if (!blocksView(hit)) note(hit.collider->gameObject());
        travelled += hit.distance + distanceInside(hit.collider->worldShape(), hit.point, direction) + kStepPast;
    }
    if (!sceneryBlocksView_) return;
    for (const CameraScenery::Live& near : scenery_.live(engine(), eye, length)) {
        if (!segmentNears(near.center, near.reach, eye, direction, length)) continue;
        float hitAt = 0;
        Vec3 normal;
        // The exact test before the walk up the parents for what moves.
        if (!rayHitsShape(near.box->box, eye, direction, length, &hitAt, &normal) || !(hitAt > 0)) continue;
        const GameObject& own = near.box->renderer->gameObject();
        if (!blocksView(own)) note(own);
    }
}

void OrbitCamera::snapToTarget() {
    if (!hasLiveTarget()) return;
    snapPending_ = false;
    followedYaw(yaw_);
    lastTarget_ = aimPoint();
    pivot_ = lastTarget_;
    scripted_ = Vec3(0);
    movingFor_ = 0;
    stillFor_ = 0;
    place(desiredPosition(), 0, true);
}

void OrbitCamera::lateUpdate() {
    if (!hasLiveTarget()) return;
    if (snapPending_) {
        snapToTarget();
        return;
    }
    // Follow on from the unblocked place, unless a script moved the camera:
    // then from there, looking the way it now looks at the target.
    const Vec3 here = transform().position();
    const bool moved = glm::length(here - placed_) > 1e-4f;
    if (moved) {
        Vec3 toTarget = aimPoint() - here;
        toTarget.y = 0;
        if (glm::length(toTarget) > 1e-4f) yaw_ = yawOf(toTarget);
    }
    if (moved) scripted_ = here - desiredPosition(pivot_);
    Vec3 followed = moved ? here : followed_;
    const float dt = engine().deltaTime();
    if (dt > 0) {
        takeHandInput();
        follow(dt);
        const float blend = followSpeed_ <= 0 ? 1.0f : 1.0f - std::exp(-followSpeed_ * dt);
        pivot_ += (aimPoint() - pivot_) * blend;
        scripted_ *= 1.0f - blend;
        followed = desiredPosition(pivot_) + scripted_;
    } else if (reach_ >= kUnlimited && seesTargetFrom(followed)) {
        return;  // paused with a clear view: hold still
    }
    place(followed, engine().time().unscaledDeltaTime, false);
}

}  // namespace bc
