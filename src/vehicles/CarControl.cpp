/*
 * Drives a car model's door animator and plays its engine sounds. The door is polled from a flag
 * in the fixed step, while the two engine operations are sequences that set their flags and then
 * share one routine for playing a clip on a single audio source.
 */
#include "vehicles/CarControl.h"

#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"

void CarControl::inspect(bc::FieldList& in) {
    in.ref("_animator", _animator);
    in.field("openDoor", openDoor);
    in.field("engineStopped", engineStopped);
    in.field("engineStarted", engineStarted);
    in.field("lowDoors", lowDoors);
    in.field("engineStart", engineStart);
    in.field("engineIdle", engineIdle);
    in.field("engineStop", engineStop);
    in.ref("startStopEng", startStopEng);
    in.ref("objPlayer", objPlayer);
}

const bc::OperationTable& CarControl::operations() const {
    static const auto table = bc::makeOperations<CarControl>({
        {"EngineStart", &CarControl::EngineStart},
        {"EngineStop", &CarControl::EngineStop},
    });
    return table;
}

void CarControl::start() {
    _animator = gameObject().getComponent<bc::Animator>();
    objPlayer = engine().findWithTag("Player");
}

void CarControl::fixedUpdate() {
    // A car model without a door animator simply shows nothing.
    if (_animator) _animator->setBool("Open", openDoor);
}

// The flags change before the first wait, so engineStarted is already true while the start clip is
// still playing.
bc::Sequence CarControl::EngineStart() {
    engineStopped = false;
    engineStarted = true;
    co_await playEngineClip(engineStart);
}

bc::Sequence CarControl::EngineStop() {
    engineStarted = false;
    engineStopped = true;
    co_await playEngineClip(engineStop);
}

// The clip name is taken by value, so the sequence owns its copy across the wait and can move it
// into the source without emptying the field.
bc::Sequence CarControl::playEngineClip(std::string clip) {
    if (!startStopEng) {
        engine().log().warning("CarControl on " + gameObject().name() + ": no startStopEng source to play " + clip);
        co_return;
    }
    startStopEng->setClip(std::move(clip));
    startStopEng->play();
    // The length is read after setClip, so the wait fits the new clip.
    co_await bc::wait(startStopEng->clipLength());
    startStopEng->stop();
}
