#pragma once
// The game's music: three loops written for the sequencer.
#include <string_view>
#include <vector>

#include "desktop/sound/Sequencer.h"

namespace bc::sound {

const std::vector<Tune>& tunes();
const Tune* findTune(std::string_view name);

}  // namespace bc::sound
