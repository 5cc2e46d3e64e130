#pragma once
// The driver's commands for the stage's route:
//   goal                  the current goal of the stage's checkpoint list:
//                         {"tag": ..., "name": ...}, or null when none is
//                         left (only the end marker) or the list is hidden
//   reach [ACTOR] [REF]   walks (or drives) ACTOR into REF and runs frames
//                         until it enters REF's trigger volume, at most 2 s;
//                         the value is REF's tag as it was before. ACTOR
//                         defaults to the object the minimap tracks, REF to
//                         the current goal.
// Both need the game scene ("MainScene") to be loaded.

namespace bc {

class EngineCommandHandler;

// Registers `goal` and `reach`, replacing stand-ins of those names.
void registerWalkCommands(EngineCommandHandler& handler);

}  // namespace bc
