/*
 * Stores a local pose and derives the world pose through the parent chain on demand. Setters end
 * in touch(), which raises the version here and in all descendants, so their cached world values
 * no longer match and are computed again at the next read. World setters convert through the
 * parent's world pose and store only local values.
 */
#include "platform/Transform.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace bc {

void Transform::touch() {
    ++version_;
    // The flag limits this to one noteMoved() call, however many moves follow, until it is
    // cleared.
    if (watched_ && !movedNoted_) {
        movedNoted_ = true;
        owner_.engine().noteMoved(*this);
    }
    for (GameObject* c : owner_.children()) c->transform().touch();
}

void Transform::setLocalPosition(const Vec3& p) {
    localPosition_ = p;
    touch();
}
void Transform::setLocalRotation(const Quat& q) {
    localRotation_ = glm::normalize(q);
    touch();
}
void Transform::setLocalScale(const Vec3& s) {
    localScale_ = s;
    touch();
}

Vec3 Transform::position() const {
    if (world_.positionAt == version_) return world_.position;
    const GameObject* p = owner_.parent();
    world_.position = p ? p->transform().transformPoint(localPosition_) : localPosition_;
    world_.positionAt = version_;
    return world_.position;
}

Quat Transform::rotation() const {
    if (world_.rotationAt == version_) return world_.rotation;
    const GameObject* p = owner_.parent();
    world_.rotation = p ? p->transform().rotation() * localRotation_ : localRotation_;
    world_.rotationAt = version_;
    return world_.rotation;
}

Vec3 Transform::lossyScale() const {
    if (world_.scaleAt == version_) return world_.scale;
    const GameObject* p = owner_.parent();
    // Multiplied axis by axis: parent (2,1,1) and local (3,1,1) give (6,1,1).
    world_.scale = p ? p->transform().lossyScale() * localScale_ : localScale_;
    world_.scaleAt = version_;
    return world_.scale;
}

Vec3 Transform::transformPoint(const Vec3& local) const { return position() + rotation() * (lossyScale() * local); }

Vec3 Transform::inverseTransformPoint(const Vec3& world) const {
    Vec3 s = lossyScale();
    // An axis of scale 0 is divided by 1 instead, which keeps the result finite.
    for (int i = 0; i < 3; ++i)
        if (s[i] == 0) s[i] = 1;
    return (glm::inverse(rotation()) * (world - position())) / s;
}

void Transform::setPosition(const Vec3& world) {
    const GameObject* p = owner_.parent();
    localPosition_ = p ? p->transform().inverseTransformPoint(world) : world;
    touch();
}

void Transform::setRotation(const Quat& world) {
    const GameObject* p = owner_.parent();
    // Solves world = parent * local for the local rotation.
    localRotation_ = glm::normalize(p ? glm::inverse(p->transform().rotation()) * world : world);
    touch();
}

void Transform::lookAt(const Vec3& target) {
    Vec3 dir = target - position();
    // A target at the own position gives no direction to normalize, so the rotation stays.
    if (glm::length(dir) < 1e-6f) return;
    dir = glm::normalize(dir);
    Vec3 up(0, 1, 0);
    // Within about 2.6 degrees of vertical, the cross product with Y nearly vanishes, so Z serves
    // as up.
    if (std::abs(glm::dot(dir, up)) > 0.999f) up = Vec3(0, 0, 1);
    setRotation(glm::quatLookAtLH(dir, up));
}

void Transform::copyPose(const Transform& from) {
    setPosition(from.position());
    setRotation(from.rotation());
}

}  // namespace bc
