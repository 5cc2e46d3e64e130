#include "launch/WindowConventions.h"

#include "director/GameManager.h"
#include "platform/Engine.h"
#include "platform/ui/Toggle.h"

namespace bc {
namespace {

GameManager* directorOf(Engine& engine) { return engine.findObjectOfType<GameManager>(); }

}  // namespace

const GameObject* stickKnobOf(Engine& engine) {
    const GameManager* director = directorOf(engine);
    if (!director || !director->joystick) return nullptr;
    const GameObject* knob = director->joystick->child(0);
    knob = knob ? knob->child(0) : nullptr;
    return knob ? knob->child(0) : nullptr;
}

void holdRunButton(Engine& engine, bool held) {
    GameManager* director = directorOf(engine);
    Toggle* run = director && director->joystick ? director->joystick->getComponentInChildren<Toggle>() : nullptr;
    if (!run || run->isOn() == held) return;
    if (held && !run->isPressable()) return;
    run->setIsOn(held);
}

}  // namespace bc
