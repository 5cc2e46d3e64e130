/*
 * Turns the arrow each frame towards the first goal that qualifies, from three objects found by
 * tag at start.
 */
#include "world/Arrow.h"

#include "platform/Engine.h"

namespace {

bool exists(const bc::GameObject* o) { return o && !o->isDestroyed(); }

}  // namespace

void Arrow::inspect(bc::FieldList& in) {
    in.ref("CheckPoint", CheckPoint);
    in.ref("park", park);
    in.ref("otherpark", otherpark);
}

void Arrow::start() {
    CheckPoint = engine().findWithTag("CheckPoint");
    park = engine().findWithTag("Parking");
    otherpark = engine().findWithTag("otherParking");
}

bc::GameObject* Arrow::pointee() const {
    // The checkpoint must also be switched on itself; the two parking objects count even while
    // inactive.
    if (exists(CheckPoint) && CheckPoint->activeSelf()) return CheckPoint;
    if (exists(park)) return park;
    if (exists(otherpark)) return otherpark;
    return nullptr;
}

void Arrow::update() {
    if (bc::GameObject* at = pointee())
        transform().lookAt(at->transform().position());
    else
        gameObject().setActive(false);
}
