#pragma once
// Which sound answers each clip the scripts play, in one table. A clip may
// sound different by where it is played from: the touch sound is a click on
// a button but the coin count-up when a trigger contact (a coin goal)
// plays it. A clip without a row plays nothing.
#include <string_view>

#include "desktop/sound/Mixer.h"

namespace bc::sound {

enum class PlayedFrom { Anywhere, TriggerContact };

enum class CueKind {
    OneShot,   // the sound once (or looping when the play loops)
    Music,     // a tune on the music channel, crossfaded
    Engine,    // the engine loop of a car: silent until the car drives, revving with its speed
    Footstep,  // one step, its sound chosen by the ground under the player
};

struct Cue {
    const char* clip;
    PlayedFrom from;
    const char* sound;  // a recipe, or for music a tune
    Channel channel;
    CueKind kind;
    bool positional;  // placed at its source in the world
};

const Cue* findCue(std::string_view clip, bool duringTriggerContact);
const Cue* cueTable(std::size_t& count);

}  // namespace bc::sound
