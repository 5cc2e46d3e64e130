#pragma once
// No picture files ship with the game, so the UI's sprites are drawn from
// their names with a few shapes: a coin is a gold disc with a rim, the
// joystick's parts are round, a claimed day shows a tick, a locked level a
// padlock, a rating a row of stars. Plain faces and backdrops (buttons,
// cards, boards, bars) stay rounded rectangles. A name not known here keeps
// the rounded rectangle and the caller writes the name in its corner.
//
// As with a tinted picture, a white tint shows the art in its own colours
// (a white star is gold); any other tint colours it.
#include <string_view>

#include "platform/Math.h"

struct ImDrawList;
struct ImVec2;

namespace bc::desktop {

enum class SpriteArtKind {
    Unknown,     // rounded rectangle; the caller adds the name
    Panel,       // rounded rectangle, nothing more
    Coin,        // disc with a rim and an inner ring
    Reward,      // the success panel's prize: coins, a car or a pair of figures
    StickArea,   // wide translucent disc the stick moves in
    StickBase,   // smaller translucent disc with a rim
    StickKnob,   // solid disc with a shade
    RoundButton, // disc with a rim (the run button)
    Tick,        // disc with a check mark
    Lock,        // face with a padlock
    LevelIcon,   // face with a play mark (an open level)
    Star,        // five-point star; a clear one still shows its outline
    SoundOn,     // face with a speaker and its waves
    SoundOff,    // face with a speaker struck out
    Marker,      // small triangle pointing down at what it marks
    Ring,        // radial countdown: a ring that empties
    Pedal,       // face with an arrow up (the throttle)
    Brake,       // face with an arrow down
    Steering,    // face with arrows left and right
    Cog,         // disc with teeth (settings)
    Heart,       // disc with a heart (a like)
    CarPicture,  // a car seen from the side
    BankCard,    // a card with a stripe and a chip
};

// The art drawn for a sprite name.
SpriteArtKind spriteArt(std::string_view name);

// Whether the art is round and the pressed or toggled state should follow
// its disc rather than the rectangle.
bool isRoundArt(SpriteArtKind kind);

// What draws the art: `a`..`b` the rectangle in window units, `tint` the
// image's colour (its alpha already times the element's), `fill` the
// image's fill amount (for the ring).
struct SpriteArtPen {
    ImDrawList& list;
    float scale = 1;  // window units per reference unit
    float alpha = 1;  // the element's own alpha (its canvas groups')
};

void drawSpriteArt(SpriteArtPen pen, SpriteArtKind kind, std::string_view name, ImVec2 a, ImVec2 b, Color tint,
                   float fill = 1);

}  // namespace bc::desktop
