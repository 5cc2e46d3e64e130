#pragma once

namespace bc {

class Engine;

// Registers the scene "Sandbox": the SandboxPanel script with a label, buttons
// (one bound, one not interactable, one unbound, one under a faded and locked
// group, one bound with an argument), a filling bar, a hidden object the panel
// reveals after two seconds, a tagged object, three items with children in
// two groups, and a cube that reacts to a touch. Driver scripts and tests
// use it to exercise the driver without depending on the game's scenes.
void registerSandboxScene(Engine& engine);

}  // namespace bc
