#pragma once
#include "platform/Component.h"

namespace bc {

class CharacterMotor;
class NavAgent;
class Transform;

// The character's AI driver: every fixed step it sends its navigation agent
// to `target` and drives the character motor with the agent's desired
// velocity until the agent is within its stopping distance, then stops the
// motor. Disabling the driver stops the motor.
class CharacterAiDriver : public Behaviour {
public:
    BC_COMPONENT(CharacterAiDriver, Behaviour)
    unsigned hooks() const override { return kFixedUpdate; }

    Transform* target = nullptr;
    NavAgent* agent = nullptr;        // found on the object or its children when left empty
    CharacterMotor* motor = nullptr;  // the object's own when left empty

    void setTarget(Transform* t) { target = t; }
    void fixedUpdate() override;

private:
    void onDisable() override;
    void findParts();
};

}  // namespace bc
