#include "desktop/sound/SoundCues.h"

#include <iterator>

namespace bc::sound {
namespace {

using enum PlayedFrom;
using enum CueKind;

// A trigger-contact row comes before the row for the same clip played
// anywhere else.
constexpr Cue kCues[] = {
    // the game scene's director
    {"touch", TriggerContact, "coin count-up", Channel::Effects, OneShot, false},
    {"touch", Anywhere, "click", Channel::Interface, OneShot, false},
    {"button click", Anywhere, "action button", Channel::Interface, OneShot, false},
    {"new button", Anywhere, "goal reached", Channel::Interface, OneShot, false},
    {"footstep", Anywhere, "footstep pavement", Channel::Effects, Footstep, false},
    {"family theme", Anywhere, "city", Channel::Music, Music, false},
    // the cars
    {"engine", Anywhere, "engine idle", Channel::Effects, Engine, true},
    {"engine idle", Anywhere, "engine idle", Channel::Effects, Engine, true},
    {"engine start", Anywhere, "engine start", Channel::Effects, OneShot, true},
    {"engine stop", Anywhere, "engine stop", Channel::Effects, OneShot, true},
    // the menus and the shop
    {"ButtonClick", Anywhere, "click", Channel::Interface, OneShot, false},
    {"ArrowClick", Anywhere, "arrow", Channel::Interface, OneShot, false},
    {"click", Anywhere, "click", Channel::Interface, OneShot, false},
    {"MenuMusic", Anywhere, "menu", Channel::Music, Music, false},
    {"ShopMusic", Anywhere, "menu", Channel::Music, Music, false},
    {"LevelSelectMusic", Anywhere, "menu", Channel::Music, Music, false},
    {"BackgroundMusic", Anywhere, "menu", Channel::Music, Music, false},
};

}  // namespace

const Cue* findCue(std::string_view clip, bool duringTriggerContact) {
    for (const Cue& cue : kCues)
        if (clip == cue.clip && (cue.from == Anywhere || duringTriggerContact)) return &cue;
    return nullptr;
}

const Cue* cueTable(std::size_t& count) {
    count = std::size(kCues);
    return kCues;
}

}  // namespace bc::sound
