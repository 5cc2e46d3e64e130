/*
 * Trails `FollowTarget` by moving the transform directly, with "walk" kept in step with the
 * distance test in update. Without a target, update leaves the pose and the animation as they are.
 */
#include "characters/FollowePerson.h"

#include "characters/AvatarParts.h"
#include "platform/Animator.h"
#include "platform/Engine.h"

namespace {
constexpr float kStopWithin = 3.5f;
constexpr float kSpeed = 6.0f;
}  // namespace

void FollowePerson::inspect(bc::FieldList& in) {
    in.ref("FollowTarget", FollowTarget);
    in.field("distance", distance);
    in.ref("anim", anim);
}

void FollowePerson::start() {
    // A scene reference wins here; the object's own animator is just the fallback.
    if (!anim) anim = ownAnimator(&gameObject());
    setBools(anim, {{"walk", true}});
}

void FollowePerson::update() {
    if (!FollowTarget) return;
    distance = glm::distance(transform().position(), FollowTarget->position());
    if (distance > kStopWithin) {
        setBools(anim, {{"walk", true}});
        // The step uses the facing from before lookAt, so a turn takes effect one update later. A
        // 0.02 s frame moves 6 * 0.02 = 0.12 m.
        transform().translate(transform().forward() * (kSpeed * engine().deltaTime()));
        transform().lookAt(FollowTarget->position());
    } else {
        setBools(anim, {{"walk", false}});
    }
}
