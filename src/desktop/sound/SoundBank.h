#pragma once
// Every sound and tune, rendered once when the audio starts.
#include <map>
#include <string>
#include <string_view>

#include "desktop/sound/Synth.h"

namespace bc::sound {

class SoundBank {
public:
    SoundBank();
    // Null for a name that is neither a recipe nor a tune.
    const Samples* find(std::string_view name) const;

private:
    std::map<std::string, Samples, std::less<>> sounds_;
};

}  // namespace bc::sound
