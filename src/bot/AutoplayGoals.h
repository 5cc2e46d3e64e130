#pragma once
// Which goal the bot heads for: the stage's current goal (the first active
// child of the checkpoint list, see currentGoal), passing over a goal that
// its reaction has already spent while it stays in the list: one whose
// marker (child 0) has been put out while a later goal is shown. A player
// follows the marker that is lit, and so does the bot.
#include "director/DirectorView.h"

namespace bc {

class GameObject;

GameObject* goalToHeadFor(const DirectorView& view);

}  // namespace bc
