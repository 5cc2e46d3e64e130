/*
 * Applies the player's choice of steering and gears to the car physics and shows or hides the
 * matching controls. At start the scene's two modes are applied; after that the button operations
 * act directly, steering through chooseSteering and gears through setGearFlag. Steering is a
 * setting of the whole engine, while the gear flag needs an active vehicle at the moment of the
 * call.
 */
#include "vehicles/ControlTypeFull.h"

#include <string>

#include "platform/CarController.h"
#include "platform/Engine.h"

namespace {

// Touch leaves the switch and shares the final return, so a number outside the enum, such as 7
// from scene data, also ends as Touch.
bc::MobileControllerType controllerTypeFor(ControlMode mode) {
    switch (mode) {
        case ControlMode::Tilt: return bc::MobileControllerType::Tilt;
        case ControlMode::Steering: return bc::MobileControllerType::SteeringWheel;
        case ControlMode::Touch: break;
    }
    return bc::MobileControllerType::Touch;
}

}  // namespace

void ControlTypeFull::inspect(bc::FieldList& in) {
    // The modes are listed as their numbers; visitors read and write a field
    // during the listing only, so a copy written back afterwards serves.
    int control = static_cast<int>(controlMode);
    int gear = static_cast<int>(gearMode);
    in.field("controlMode", control);
    in.field("gearMode", gear);
    // The casts check no range. In start() a gear number other than 0 counts as semi-automatic.
    controlMode = static_cast<ControlMode>(control);
    gearMode = static_cast<GearMode>(gear);
    in.ref("Setting", Setting);
    in.ref("controltypepanel", controltypepanel);
    in.ref("Gear", Gear);
}

const bc::OperationTable& ControlTypeFull::operations() const {
    static const auto table = bc::makeOperations<ControlTypeFull>({
        {"Settingbtn", &ControlTypeFull::Settingbtn},
        {"Select_ControlMode", &ControlTypeFull::Select_ControlMode},
        {"Select_GearMode", &ControlTypeFull::Select_GearMode},
        {"UseTouchMode", &ControlTypeFull::UseTouchMode},
        {"UseTiltMode", &ControlTypeFull::UseTiltMode},
        {"UseSteeringMode", &ControlTypeFull::UseSteeringMode},
        {"UseAutoGear", &ControlTypeFull::UseAutoGear},
        {"UseSemiAutoGear", &ControlTypeFull::UseSemiAutoGear},
    });
    return table;
}

void ControlTypeFull::start() {
    show(controltypepanel, false);
    bc::CarController::setMobileControllerType(engine(), controllerTypeFor(controlMode));
    // Automatic gears only hide the control here; the car's own flag is not written.
    if (gearMode == GearMode::Auto) {
        show(Gear, false);
        return;
    }
    show(Gear, true);
    startSequence(semiAutoAtStart());
}

bc::Sequence ControlTypeFull::semiAutoAtStart() {
    // The car is looked up after this wait, so one that becomes the active vehicle within the
    // first 0.1 s still gets the flag.
    co_await bc::wait(0.1);
    setGearFlag(true);
}

void ControlTypeFull::Settingbtn() { show(controltypepanel, true); }
void ControlTypeFull::Select_ControlMode() { show(controltypepanel, true); }
void ControlTypeFull::Select_GearMode() {}

void ControlTypeFull::UseTouchMode() { chooseSteering(ControlMode::Touch); }
void ControlTypeFull::UseTiltMode() { chooseSteering(ControlMode::Tilt); }
void ControlTypeFull::UseSteeringMode() { chooseSteering(ControlMode::Steering); }

// The choice goes straight to the physics setting; controlMode keeps the scene's value.
void ControlTypeFull::chooseSteering(ControlMode mode) {
    bc::CarController::setMobileControllerType(engine(), controllerTypeFor(mode));
    show(controltypepanel, false);
}

void ControlTypeFull::UseAutoGear() {
    setGearFlag(false);
    show(Gear, false);
}

void ControlTypeFull::UseSemiAutoGear() {
    setGearFlag(true);
    show(Gear, true);
}

void ControlTypeFull::setGearFlag(bool semiAutomatic) {
    // Looked up on each call and not kept, so the flag goes to the car driven now; a car entered
    // later is not touched by this press.
    bc::CarController* car = bc::CarController::activeVehicle(engine());
    if (!car) {
        engine().log().info(std::string("ControlTypeFull: no car is being driven, gears stay as they are (") +
                            (semiAutomatic ? "semi-automatic" : "automatic") + " asked)");
        return;
    }
    car->semiAutomaticGear = semiAutomatic;
}
