#pragma once
// The door and engine state of a car model with an animated door. Every
// physics step the door's animator follows `openDoor` (its boolean "Open"),
// so a change shows at the next fixed step, not at the next frame. The
// engine flags and clips belong to the start and stop sequences, which
// play on request only; nothing in the stages asks for them.
#include <string>

#include "platform/Component.h"

namespace bc {
class Animator;
class AudioSource;
class GameObject;
}  // namespace bc

class CarControl : public bc::Behaviour {
public:
    BC_COMPONENT(CarControl, bc::Behaviour)
    unsigned hooks() const override { return kStart | kFixedUpdate; }
    void inspect(bc::FieldList& in) override;
    const bc::OperationTable& operations() const override;

    bc::Animator* _animator = nullptr;   // the own object's animator, taken at start
    bool openDoor = false;
    bool engineStopped = false;
    bool engineStarted = false;
    bool lowDoors = false;               // a scene value no step reads
    std::string engineStart;             // clip names
    std::string engineIdle;
    std::string engineStop;
    bc::AudioSource* startStopEng = nullptr;
    bc::GameObject* objPlayer = nullptr;  // the object tagged "Player" at start, kept only

    void start() override;
    void fixedUpdate() override;

    // Engine on: flags set, the start clip played on startStopEng for its
    // length, then the source stopped. EngineStop is the same with the stop clip.
    bc::Sequence EngineStart();
    bc::Sequence EngineStop();

private:
    bc::Sequence playEngineClip(std::string clip);
};
