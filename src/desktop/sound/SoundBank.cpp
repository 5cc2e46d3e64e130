/*
 * Renders all recipes and then all tunes into one map at construction; a name used twice keeps its
 * first sound, so recipes win.
 */
#include "desktop/sound/SoundBank.h"

#include "desktop/sound/SoundRecipes.h"
#include "desktop/sound/Tunes.h"

namespace bc::sound {

SoundBank::SoundBank() {
    for (const Recipe& r : recipes()) sounds_.emplace(r.name, renderRecipe(r));
    for (const Tune& t : tunes()) sounds_.emplace(t.name, renderTune(t));
}

const Samples* SoundBank::find(std::string_view name) const {
    auto it = sounds_.find(name);
    // The pointer stays valid as long as the bank lives.
    return it == sounds_.end() ? nullptr : &it->second;
}

}  // namespace bc::sound
