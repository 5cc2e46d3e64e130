/*
 * Solid contacts and trigger contacts end in the same tag test, which pushes the ball's body
 * straight up.
 */
#include "characters/BallMovement.h"

#include "platform/physics/Collider.h"
#include "platform/GameObject.h"
#include "platform/physics/Rigidbody.h"

void BallMovement::inspect(bc::FieldList& in) { in.ref("rb", rb); }

void BallMovement::start() { rb = gameObject().getComponent<bc::Rigidbody>(); }

void BallMovement::onCollisionEnter(bc::Collider& other) { kickedBy(other); }
void BallMovement::onTriggerEnter(bc::Collider& other) { kickedBy(other); }

void BallMovement::kickedBy(const bc::Collider& other) {
    // With no body in rb, a touch is ignored.
    if (rb && other.gameObject().compareTag("PlayerFoot")) rb->addForce(bc::Vec3(0, 50, 0), bc::ForceMode::Force);
}
