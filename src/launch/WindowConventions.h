#pragma once
// What the window's keys mean in this game beyond the stick: the knob that
// shows the stick's push and the run button that Shift holds.
namespace bc {

class Engine;
class GameObject;

// The game scene's stick knob, or null outside it.
const GameObject* stickKnobOf(Engine& engine);
// Holds (or lets go of) the game scene's run button, as a finger on it
// would: only while it can be pressed, and let go whenever it is on.
void holdRunButton(Engine& engine, bool held);

}  // namespace bc
