#include "platform/CharacterUserInput.h"

#include <memory>

#include "platform/CharacterMotor.h"
#include "platform/Engine.h"

namespace bc {

namespace {
// The run flag every user-driven character shares, kept by the engine so
// each engine (each test) starts walking.
struct SharedRunFlag {
    virtual ~SharedRunFlag() = default;  // services are told apart by type
    bool run = false;
};
}  // namespace

void CharacterUserInput::setRun(Engine& engine, bool run) {
    auto* flag = engine.service<SharedRunFlag>();
    if (!flag) {
        engine.setService(std::make_shared<SharedRunFlag>());
        flag = engine.service<SharedRunFlag>();
    }
    flag->run = run;
}

bool CharacterUserInput::run(const Engine& engine) {
    const auto* flag = engine.service<SharedRunFlag>();
    return flag && flag->run;
}

Vec3 CharacterUserInput::moveFromStick(Vec2 stick, const Transform* camera) {
    if (glm::length(stick) > 1) stick = glm::normalize(stick);
    if (!camera) return Vec3(stick.x, 0, stick.y);
    Vec3 forward = camera->forward();
    forward.y = 0;
    if (glm::length(forward) < 1e-4f) {
        // Looking straight down: the camera's up is the way ahead.
        forward = camera->up();
        forward.y = 0;
    }
    if (glm::length(forward) < 1e-4f) return Vec3(stick.x, 0, stick.y);
    forward = glm::normalize(forward);
    Vec3 right(forward.z, 0, -forward.x);
    return forward * stick.y + right * stick.x;
}

CharacterMotor* CharacterUserInput::ownMotor() {
    if (motor && motor->isDestroyed()) motor = nullptr;
    return motor ? motor : gameObject().getComponent<CharacterMotor>();
}

void CharacterUserInput::fixedUpdate() {
    if (CharacterMotor* m = ownMotor())
        m->move(moveFromStick(engine().input().stick(), cameraTransform), false, false, run(engine()));
}

void CharacterUserInput::onDisable() {
    CharacterMotor* m = ownMotor();
    if (m && !m->isPendingDestroy()) m->move(Vec3(0), false, false);
}

}  // namespace bc
