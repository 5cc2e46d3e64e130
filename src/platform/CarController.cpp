/*
 * Drives a car by rewriting its rigid body's horizontal velocity every fixed step. The speed along
 * the heading is read back from the body, changed by throttle or brake, and laid along the heading
 * after steering. Settings shared by the cars live in an engine service, which also numbers each
 * enabling so that the newest car can be found.
 */
#include "platform/CarController.h"

#include <algorithm>
#include <memory>

#include "platform/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace bc {

namespace {
// The car physics' global settings, kept by the engine.
struct VehicleSettings {
    virtual ~VehicleSettings() = default;  // services are told apart by type
    MobileControllerType controllerType = MobileControllerType::Touch;
    bool controllerTypeSet = false;
    std::uint64_t enableCount = 0;
};

// May create the service, so it needs a mutable engine; the const readers look it up themselves
// and cope with finding none.
VehicleSettings& settingsOf(Engine& engine) {
    if (!engine.service<VehicleSettings>()) engine.setService(std::make_shared<VehicleSettings>());
    return *engine.service<VehicleSettings>();
}

// Below this speed (m/s) steering bites less: a standing car does not turn.
constexpr float kFullSteerSpeed = 5.0f;
}  // namespace

void CarController::inspect(FieldList& in) {
    in.field("maxSpeed", maxSpeed);
    in.field("semiAutomaticGear", semiAutomaticGear);
    in.ref("controlsCanvas", controlsCanvas);
    in.ref("body", body);
}

void CarController::setMobileControllerType(Engine& engine, MobileControllerType type) {
    VehicleSettings& s = settingsOf(engine);
    s.controllerType = type;
    s.controllerTypeSet = true;
    for (CarController* car : engine.findObjectsOfType<CarController>(true)) car->controllerType = type;
}

MobileControllerType CarController::mobileControllerType(const Engine& engine) {
    const auto* s = engine.service<VehicleSettings>();
    return s ? s->controllerType : MobileControllerType::Touch;
}

CarController* CarController::activeVehicle(const Engine& engine) {
    // Asked every frame: the per-type list itself, not a copy of it.
    CarController* best = nullptr;
    for (Component* listed : engine.componentsOfType(staticType())) {
        auto* car = static_cast<CarController*>(listed);
        if (!car->isDestroyed() && car->isActiveAndEnabled() && !car->isPendingDestroy() &&
            (!best || car->enabledOrder_ > best->enabledOrder_))
            best = car;
    }
    return best;
}

void CarController::awake() {
    const auto* s = engine().service<VehicleSettings>();
    // The service can exist merely because a car was enabled, so the flag tells whether a mode was
    // really chosen. Until then the car keeps its own controllerType.
    if (s && s->controllerTypeSet) controllerType = s->controllerType;
}

// Enabling a car again gives it a new, higher number, which puts it ahead of cars enabled in
// between.
void CarController::onEnable() { enabledOrder_ = ++settingsOf(engine()).enableCount; }

Rigidbody* CarController::ownBody() {
    // A destroyed body is dropped here, so the lookup falls back to the object's own.
    if (body && body->isDestroyed()) body = nullptr;
    return body ? body : gameObject().getComponent<Rigidbody>();
}

bool CarController::takesInput() const {
    if (!controlsCanvas) return true;
    if (controlsCanvas->isDestroyed() || !controlsCanvas->activeInHierarchy()) return false;
    // A disabled Canvas hides the controls while its object stays shown.
    for (const auto& c : controlsCanvas->components())
        if (auto* b = componentCast<Behaviour>(c.get()); b && std::string_view(b->typeName()) == "Canvas")
            return b->enabled();
    return true;
}

float CarController::speed() const {
    const Rigidbody* rb = body ? body : gameObject().getComponent<Rigidbody>();
    if (!rb) return 0;
    Vec3 forward = transform().forward();
    forward.y = 0;
    return glm::length(forward) > 1e-4f ? glm::dot(rb->velocity, glm::normalize(forward)) : 0.0f;
}

void CarController::fixedUpdate() {
    Rigidbody* rb = ownBody();
    if (!rb || rb->isKinematic) return;
    Vec2 stick = takesInput() ? glm::clamp(engine().input().stick(), Vec2(-1), Vec2(1)) : Vec2(0);
    float throttle = stick.y, steer = stick.x, dt = Time::fixedDeltaTime;
    Vec3 forward = transform().forward();
    forward.y = 0;
    if (glm::length(forward) < 1e-4f) return;
    forward = glm::normalize(forward);
    float v = glm::dot(rb->velocity, forward);
    if (throttle > 0) {
        // Rolling backwards, the throttle brakes and stops at 0. Forwards, the outer max keeps a
        // speed already over the limit: at 25 with maxSpeed 20, the car stays at 25 instead of
        // snapping down.
        v = v < 0 ? std::min(0.0f, v + brakeDeceleration * throttle * dt)
                  : std::max(v, std::min(maxSpeed, v + acceleration * throttle * dt));
    } else if (throttle < 0) {
        // The throttle is negative here, so adding it lowers v: first down to 0, then on a later
        // step into reverse.
        v = v > 0 ? std::max(0.0f, v + brakeDeceleration * throttle * dt)
                  : std::min(v, std::max(-maxReverseSpeed, v + acceleration * throttle * dt));
    }
    // The sign of v flips the turn in reverse. At 2.5 m/s and full lock the factor is 0.5, so the
    // car turns 30 degrees per second.
    float yaw = steer * steerRate * std::clamp(v / kFullSteerSpeed, -1.0f, 1.0f) * dt;
    if (yaw != 0) {
        // A turn that would swing the car into a wall or a parked car is not made.
        Physics& physics = engine().physics();
        const Quat before = transform().rotation();
        // A car that already overlaps something may still turn, or it could not steer itself free.
        const bool stuckAlready = physics.overlapsSolid(gameObject());
        Quat turn = glm::angleAxis(glm::radians(yaw), Vec3(0, 1, 0));
        transform().setRotation(turn * before);
        // When the turn is undone, forward keeps its old value too, so the velocity below matches
        // the restored rotation.
        if (!stuckAlready && physics.overlapsSolid(gameObject())) transform().setRotation(before);
        else forward = turn * forward;
    }
    // The wheels grip: the car rolls along its heading only.
    rb->velocity = forward * v + Vec3(0, rb->velocity.y, 0);
}

}  // namespace bc
