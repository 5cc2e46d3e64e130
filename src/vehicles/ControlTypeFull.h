#pragma once
// The car control settings: a settings button opens a panel of three
// steering modes (touch buttons, tilting, an on-screen wheel); two gear
// buttons switch between automatic and semi-automatic gears and show the
// on-screen gear control only for the latter. The steering mode goes to
// the car physics' global setting, the gear mode to the car the player
// drives at that moment. Nothing is saved: every load of the scene starts
// from the scene's controlMode and gearMode.
#include "platform/Component.h"

namespace bc {
class CarController;
class GameObject;
}  // namespace bc

enum class ControlMode : int { Touch = 0, Tilt = 1, Steering = 2 };
enum class GearMode : int { Auto = 0, SemiAuto = 1 };

class ControlTypeFull : public bc::Behaviour {
public:
    BC_COMPONENT(ControlTypeFull, bc::Behaviour)
    unsigned hooks() const override { return kStart; }
    void inspect(bc::FieldList& in) override;
    const bc::OperationTable& operations() const override;

    ControlMode controlMode = ControlMode::Touch;
    GearMode gearMode = GearMode::Auto;
    bc::GameObject* Setting = nullptr;           // a scene value no step reads
    bc::GameObject* controltypepanel = nullptr;  // the three steering-mode buttons
    bc::GameObject* Gear = nullptr;              // the on-screen gear control

    // Hides the panel and applies the scene's two modes.
    void start() override;

    void Settingbtn();
    void Select_ControlMode();
    void Select_GearMode();
    void UseTouchMode();
    void UseTiltMode();
    void UseSteeringMode();
    // Without a car being driven the gear flag has no car to go to: the
    // press only switches the gear control and writes an info line.
    void UseAutoGear();
    void UseSemiAutoGear();

private:
    bc::Sequence semiAutoAtStart();
    void setGearFlag(bool semiAutomatic);
    void chooseSteering(ControlMode mode);
};
