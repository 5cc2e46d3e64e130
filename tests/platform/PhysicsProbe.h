#pragma once
// A behaviour that writes every physics event it gets into a shared list as
// "<own object>.<event>(<other object>)", so one list shows both sides of
// every event and their order.
#include <string>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/Engine.h"

class PhysicsProbe : public bc::Behaviour {
public:
    explicit PhysicsProbe(std::vector<std::string>& log) : log_(log) {}
    const char* typeName() const override { return "PhysicsProbe"; }
    unsigned hooks() const override { return 0; }
    void onTriggerEnter(bc::Collider& other) override { note("enter", other); }
    void onTriggerExit(bc::Collider& other) override { note("exit", other); }
    void onCollisionEnter(bc::Collider& other) override { note("hit", other); }

private:
    void note(const char* what, bc::Collider& other) {
        log_.push_back(gameObject().name() + "." + what + "(" + other.gameObject().name() + ")");
    }
    std::vector<std::string>& log_;
};

// Takes what the log holds so far.
inline std::vector<std::string> takeLog(std::vector<std::string>& log) {
    std::vector<std::string> out;
    out.swap(log);
    return out;
}
