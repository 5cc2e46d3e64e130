#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

namespace bc {

class CharacterMotor;
class Engine;
class Transform;

// The character's user input: every fixed step, reads the on-screen stick
// (Input::stick(): x right, y forward), turns it relative to the heading of
// `cameraTransform` when one is set (world axes otherwise) and drives the
// character motor of its object with it. The run flag is shared by every
// character the user drives: setRun (the game's run button) makes them
// all run at the motor's run speed. Disabling the input stops the motor.
class CharacterUserInput : public Behaviour {
public:
    BC_COMPONENT(CharacterUserInput, Behaviour)
    unsigned hooks() const override { return kFixedUpdate; }

    Transform* cameraTransform = nullptr;  // the main camera
    CharacterMotor* motor = nullptr;       // the object's own when left empty

    static void setRun(Engine& engine, bool run);
    static bool run(const Engine& engine);
    // The world-space move for a stick position, relative to the camera's
    // heading when one is given.
    static Vec3 moveFromStick(Vec2 stick, const Transform* camera);

    void fixedUpdate() override;

private:
    void onDisable() override;
    CharacterMotor* ownMotor();
};

}  // namespace bc
