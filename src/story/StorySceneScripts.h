#pragma once
// How the game scene attaches the story's scripts by class name: Dealer,
// TalkforHouse, BoarderHandle and AssignMe. Each gets the director (GM);
// the dealer's script also gets its avatar's animator at once, because the
// director reaches it through the script in stages where it is never
// enabled. BoarderHandle starts with the per-stage object counts of the
// story (the last object to place is number 4 on stage 1); its objects,
// pieces and swatches are the scene's and are set by the scene builder.
#include <string_view>

class GameManager;

namespace bc {
class GameObject;
}

// Adds the script `className` to `on`, enabled or not; false when the class
// is none of the story's scripts.
bool attachStoryScript(bc::GameObject& on, std::string_view className, bool enabled, GameManager& director);
