#pragma once
// The story's scripts a scene can name: Dealer,
// TalkforHouse, BoarderHandle and AssignMe. Each gets the director (GM);
// the dealer's script also gets its avatar's animator at once, because the
// director reaches it through the script in stages where it is never
// enabled. BoarderHandle starts with the per-stage object counts of the
// story (the last object to place is number 4 on stage 1); its objects,
// pieces and swatches are the scene's and are set by the scene builder.
class ScriptRegistry;

void registerStoryScripts(ScriptRegistry& registry);
