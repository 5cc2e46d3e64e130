#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/MobileControllerType.h"

namespace bc {

class Engine;
class GameObject;
class Rigidbody;

// The car controller of the vehicle physics. While enabled it drives the
// car's rigid body every fixed step from the stick: throttle = stick.y
// (backwards brakes, then reverses), steer = stick.x (the car turns only
// while rolling, the wheels keep it from sliding sideways). The rigid body
// does the rest: its drag slows the car, solid colliders stop it. When
// `controlsCanvas` is set the car only takes input while that canvas
// object is shown (and its Canvas component, if any, enabled): the
// on-screen controls are how the player drives.
class CarController : public Behaviour {
public:
    BC_COMPONENT(CarController, Behaviour)
    unsigned hooks() const override { return kFixedUpdate; }
    void inspect(FieldList& in) override;

    float maxSpeed = 20.0f;            // m/s forwards
    float maxReverseSpeed = 5.0f;      // m/s backwards
    float acceleration = 6.0f;         // m/s² at full throttle
    float brakeDeceleration = 12.0f;   // m/s² at full brake
    float steerRate = 60.0f;           // degrees per second at full lock and speed
    MobileControllerType controllerType = MobileControllerType::Touch;
    bool semiAutomaticGear = false;
    GameObject* controlsCanvas = nullptr;  // the on-screen car controls
    Rigidbody* body = nullptr;             // the object's own when left empty

    // The steering mode of every car (the car physics' global setting);
    // cars that wake later take it too.
    static void setMobileControllerType(Engine& engine, MobileControllerType type);
    static MobileControllerType mobileControllerType(const Engine& engine);
    // The player's car: the most recently enabled controller that is still
    // enabled on an active object, or nullptr.
    static CarController* activeVehicle(const Engine& engine);

    float speed() const;  // m/s along the car's heading
    void fixedUpdate() override;

private:
    void awake() override;
    void onEnable() override;
    bool takesInput() const;
    Rigidbody* ownBody();

    std::uint64_t enabledOrder_ = 0;
};

}  // namespace bc
