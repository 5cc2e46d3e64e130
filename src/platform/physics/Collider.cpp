/*
 * Ties a collider to the physics world: enabling and disabling enter and remove it, setters pass
 * changes on, and worldShape() hands the pose to the subclass.
 */
#include "platform/physics/Collider.h"

#include "platform/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace bc {

void Collider::setCenter(const Vec3& center) {
    center_ = center;
    changed();
}

void Collider::setTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    changed();
}

ColliderShape Collider::worldShape() const {
    const Transform& t = transform();
    // The centre scales with the whole chain of parents, not only the
    // object's own scale.
    Quat rotation = t.rotation();
    Vec3 scale = t.lossyScale();
    // Scale applies along the object's own axes, so the centre is scaled before it is turned.
    return shapeFor(t.position() + rotation * (scale * center_), rotation, scale);
}

Rigidbody* Collider::attachedRigidbody() const { return gameObject().getComponentInParent<Rigidbody>(); }

void Collider::changed() {
    // Without a slot there is nothing to refresh; addCollider reads the shape afresh.
    if (slot_ >= 0) engine().physics().colliderChanged(*this);
}

void Collider::onEnable() { engine().physics().addCollider(*this); }

void Collider::onDisable() { engine().physics().removeCollider(*this); }

}  // namespace bc
