#pragma once
// The front-end screens play their button sounds through the audio source
// on their own scene object (a second source, such as the background music,
// sits on a child so that it is never the one found here).
#include <string>

namespace bc {
class Component;
}

// Plays `clip` once at `volume` through the first audio source on the
// component's scene object; nothing when there is none.
void playOnOwnSource(const bc::Component& script, const std::string& clip, float volume);
