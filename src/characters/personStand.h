#pragma once
// A person walking up on a navigation agent and sitting down where a
// "gway" sensor meets its trigger volume.
#include "platform/Component.h"

class GameManager;

namespace bc {
class Animator;
class Collider;
class GameObject;
class NavAgent;
class Transform;
}  // namespace bc

class personStand : public bc::Behaviour {
public:
    BC_COMPONENT(personStand, bc::Behaviour)
    unsigned hooks() const override { return kStart | kUpdate; }
    void inspect(bc::FieldList& in) override;

    bc::Animator* anim = nullptr;
    GameManager* GM = nullptr;
    bc::NavAgent* Agent = nullptr;
    bc::GameObject* desti = nullptr;
    bc::Transform* target = nullptr;
    float distance = 0;

    void start() override;
    void update() override;
    void onTriggerEnter(bc::Collider& other) override;
};
