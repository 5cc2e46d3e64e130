#pragma once
// The game's sound effects, each made from a recipe of the synthesiser:
// what it is called, how long it lasts and whether it loops.
#include <string_view>
#include <vector>

#include "desktop/sound/Synth.h"

namespace bc::sound {

struct Recipe {
    const char* name;
    float seconds;  // the length of the sound, or of one pass of a loop
    bool loop;
    float peak;     // loudness of the finished sound, below full scale
    void (*render)(Samples& out);  // fills a buffer sized for the sound (a loop's has a tail to fold)
};

const std::vector<Recipe>& recipes();
const Recipe* findRecipe(std::string_view name);

// The finished sound: rendered, faded at both ends (a loop is folded so it
// joins without a seam instead), scaled to its peak.
Samples renderRecipe(const Recipe& recipe);

// How long a loop's render runs past its end to fold back onto its start.
constexpr float kLoopOverlap = 0.05f;

}  // namespace bc::sound
