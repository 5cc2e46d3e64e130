#pragma once

namespace bc {

class Engine;

// Physics-lite: moves bodies, character motors and navigation agents one
// fixed step at a time and delivers trigger and collision events.
class Physics {
public:
    explicit Physics(Engine& engine) : engine_(engine) {}
    virtual ~Physics() = default;
    // One fixed step: motion, then overlap tests and their events.
    void fixedStep(float dt);
    // The scene is being replaced: forget every pair and registration.
    void clear();

private:
    Engine& engine_;
};

}  // namespace bc
