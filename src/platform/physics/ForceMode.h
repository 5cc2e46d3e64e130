#pragma once

namespace bc {

// How Rigidbody::addForce and addTorque read their vector. Everything added
// is applied at the next fixed step.
enum class ForceMode {
    Force,           // newtons, for one fixed step: dv = F / mass * dt
    Acceleration,    // m/s², for one fixed step, mass ignored: dv = a * dt
    Impulse,         // newton-seconds, at once: dv = J / mass
    VelocityChange,  // m/s, at once, mass ignored: dv = v
};

}  // namespace bc
