/*
 * Chooses which sound stands for a clip name, depending on what happened in the moment it was
 * played. findCue walks a fixed table from the top and takes the first row whose clip matches and
 * whose condition holds, so the order of the rows decides. A clip's Always row is its fallback and
 * has to come last, as rows of that clip below it would never be reached.
 */
#include "desktop/sound/SoundCues.h"

#include <iterator>

namespace bc::sound {
namespace {

using enum When;
using enum CueKind;
constexpr Channel kMusic = Channel::Music, kEffects = Channel::Effects, kInterface = Channel::Interface;

// The rows of a clip go from the most particular moment to Always.
constexpr Cue kCues[] = {
    // the game scene's director: the touch sound
    {"touch", TriggerContact, nullptr, "coin count-up", kEffects, OneShot, false},
    {"touch", Always, nullptr, "click", kInterface, OneShot, false},
    // the action buttons' click, by the button that was pressed
    {"button click", Pressed, "sitCarbtn", "car door", kEffects, OneShot, false},
    {"button click", Pressed, "leavCarbtn", "car door", kEffects, OneShot, false},
    {"button click", Pressed, "selectCar", "car door", kEffects, OneShot, false},
    {"button click", Pressed, "Callbtn", "phone pick-up", kEffects, OneShot, false},
    {"button click", Pressed, "takeTeaCupbtn", "pick up", kEffects, OneShot, false},
    {"button click", Pressed, "passTeaCupbtn", "put down", kEffects, OneShot, false},
    {"button click", Pressed, "sitInLiftbtn", "lift bell", kEffects, OneShot, false},
    {"button click", Always, nullptr, "action button", kInterface, OneShot, false},
    // the attention sound of a new action button: the phone rings for the call
    {"new button", Appeared, "Callbtn", "phone ring", kEffects, OneShot, false},
    {"new button", Always, nullptr, "goal reached", kInterface, OneShot, false},
    {"footstep", Always, nullptr, "footstep pavement", kEffects, Footstep, false},
    {"family theme", Always, nullptr, "city", kMusic, Music, false},
    // the cars
    {"engine", Always, nullptr, "engine idle", kEffects, Engine, true},
    {"engine idle", Always, nullptr, "engine idle", kEffects, Engine, true},
    {"engine start", Always, nullptr, "engine start", kEffects, OneShot, true},
    {"engine stop", Always, nullptr, "engine stop", kEffects, OneShot, true},
    // the menus and the shop
    {"ButtonClick", Always, nullptr, "click", kInterface, OneShot, false},
    {"ArrowClick", Always, nullptr, "arrow", kInterface, OneShot, false},
    {"click", Always, nullptr, "click", kInterface, OneShot, false},
    {"MenuMusic", Always, nullptr, "menu", kMusic, Music, false},
    {"ShopMusic", Always, nullptr, "menu", kMusic, Music, false},
    {"LevelSelectMusic", Always, nullptr, "menu", kMusic, Music, false},
    {"BackgroundMusic", Always, nullptr, "menu", kMusic, Music, false},
};

// The thing of a row is read for Pressed and Appeared alone, so the other rows can leave it null.
bool holds(const Cue& cue, const Moment& moment) {
    switch (cue.when) {
        case Always: return true;
        case TriggerContact: return moment.duringTriggerContact();
        // A press is inferred from the button being shown when the moment starts and gone when it
        // ends; Appeared is the reverse.
        case Pressed: return moment.shownAtStart(cue.thing) && !moment.shownAtEnd(cue.thing);
        case Appeared: return moment.shownAtEnd(cue.thing) && !moment.shownAtStart(cue.thing);
    }
    return false;
}

}  // namespace

// Names must match exactly, including case: "ButtonClick" and "button click" are separate clips.
// For "new button", a Callbtn that has just appeared gives "phone ring", and anything else gives
// "goal reached". An unknown clip gives null; other results point into the static table and need
// no freeing.
const Cue* findCue(std::string_view clip, const Moment& moment) {
    for (const Cue& cue : kCues)
        if (clip == cue.clip && holds(cue, moment)) return &cue;
    return nullptr;
}

// Tells plain clicks from other interface sounds: "arrow" and "goal reached" share the channel and
// kind but do not count. The views compare the text, not the pointers.
bool isClick(const Cue& cue) {
    return cue.channel == Channel::Interface && cue.kind == OneShot &&
           (std::string_view(cue.sound) == "click" || std::string_view(cue.sound) == "action button");
}

// Hands out the table itself, not a copy, with its number of rows in count.
const Cue* cueTable(std::size_t& count) {
    count = std::size(kCues);
    return kCues;
}

}  // namespace bc::sound
