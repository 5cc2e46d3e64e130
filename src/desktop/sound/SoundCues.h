#pragma once
// Which sound answers each clip the scripts play, in one table. A clip may
// sound by the moment it is played in: the touch sound is a click on a
// panel's button but the coin count-up when a trigger contact (a coin goal)
// plays it; the action buttons' click is the car door when the get-in
// button was the one pressed, the phone when it was the call button. A clip
// without a row plays nothing. One-off sounds are chosen at the end of the
// frame they were played in, when the moment is known.
#include <string_view>

#include "desktop/sound/Mixer.h"

namespace bc::sound {

enum class When {
    Always,
    TriggerContact,  // played by a trigger contact (a goal reached)
    Pressed,         // `thing` was on screen as the frame began and is gone at its end (its button was pressed)
    Appeared,        // `thing` is on screen at the frame's end but was not as it began
};

enum class CueKind {
    OneShot,   // the sound once (or looping when the play loops)
    Music,     // a tune on the music channel, crossfaded
    Engine,    // the engine loop of a car: silent until the car drives, revving with its speed
    Footstep,  // one step, its sound chosen by the ground under the player
};

struct Cue {
    const char* clip;
    When when;
    const char* thing;  // for Pressed and Appeared: a director field, e.g. "Callbtn"
    const char* sound;  // a recipe, or for music a tune
    Channel channel;
    CueKind kind;
    bool positional;  // placed at its source in the world
};

// The frame a clip played in.
class Moment {
public:
    virtual ~Moment() = default;
    virtual bool duringTriggerContact() const = 0;
    virtual bool shownAtStart(std::string_view thing) const = 0;
    virtual bool shownAtEnd(std::string_view thing) const = 0;
};

// Whether the cue is a plain click of the interface, which a press with a
// sound of its own (back, a star, a claim) replaces.
bool isClick(const Cue& cue);

// The first row of the clip whose moment holds.
const Cue* findCue(std::string_view clip, const Moment& moment);
const Cue* cueTable(std::size_t& count);

}  // namespace bc::sound
