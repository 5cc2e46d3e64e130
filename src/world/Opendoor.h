#pragma once
// A door that opens as the steered avatar (tag "Player") walks up: its own
// animator (taken into `anim` when the scene starts) gets "openDoor" true.
// The door never closes again; walking into it once more changes nothing.
// An open door no longer stands in the way: its solid colliders (the leaf)
// are switched off, its sensor stays.
#include "platform/Component.h"

namespace bc {
class Animator;
class Collider;
}  // namespace bc

class Opendoor : public bc::Behaviour {
public:
    BC_COMPONENT(Opendoor, bc::Behaviour)
    unsigned hooks() const override { return kStart; }
    void inspect(bc::FieldList& in) override;

    bc::Animator* anim = nullptr;

    void start() override;
    void onTriggerEnter(bc::Collider& other) override;
};
