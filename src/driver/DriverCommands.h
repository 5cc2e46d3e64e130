#pragma once
// The standard commands of the driver protocol, by group; each function
// registers its group's commands on the handler.

namespace bc {

class EngineCommandHandler;

// load, scene, frames, seconds, until, timescale
void registerTimeCommands(EngineCommandHandler& handler);
// call, press, tap, touch, release, key, stick, place
void registerActingCommands(EngineCommandHandler& handler);
// active, visible, exists, enabled, text, shown, field, anim, layer, pos, rot, tag, children
void registerLookingCommands(EngineCommandHandler& handler);
// fill, alpha, sprite, color, interactable
void registerUiCommands(EngineCommandHandler& handler);
// store, clock, orientation, quit
void registerDeviceCommands(EngineCommandHandler& handler);
// log, events, sounds, links
void registerRecordCommands(EngineCommandHandler& handler);
// goal, reach, ads, consent, net: answer "not available yet" until the parts
// of the game that own them register the real commands.
void registerPendingCommands(EngineCommandHandler& handler);

}  // namespace bc
