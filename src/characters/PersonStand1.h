#pragma once
// A person walking up to someone by stepping along its own facing (not on
// the navigation mesh) at 3 m/s, stopping within 1 m and turning to face
// them. It sits in stage 0. A "gway" sensor meeting it swaps the stage's
// bystander sets (otherPLayers[pno + 5] hidden, stage-root child 4 shown).
#include "platform/Component.h"

class GameManager;

namespace bc {
class Animator;
class Collider;
class Transform;
}  // namespace bc

class PersonStand1 : public bc::Behaviour {
public:
    BC_COMPONENT(PersonStand1, bc::Behaviour)
    unsigned hooks() const override { return kStart | kUpdate; }
    void inspect(bc::FieldList& in) override;

    bc::Animator* anim = nullptr;
    GameManager* GM = nullptr;
    float distance = 0;
    bc::Transform* target = nullptr;

    void start() override;
    void update() override;
    void onTriggerEnter(bc::Collider& other) override;
};
