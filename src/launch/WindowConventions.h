#pragma once
// What the window's keys and focus mean in this game beyond the stick: the
// knob that shows the stick's push, the run button that Shift holds,
// Escape going back, and a stage pausing when the window loses the focus.
namespace bc {

class Engine;
class GameObject;

// The game scene's stick knob, or null outside it.
const GameObject* stickKnobOf(Engine& engine);
// Holds (or lets go of) the game scene's run button, as a finger on it
// would: only while it can be pressed, and let go whenever it is on.
void holdRunButton(Engine& engine, bool held);

// Escape, as a PC player expects it: closes the dialog or panel on top
// (the quit dialog's Stay, a panel's close or OK, the pause panel's
// Resume, a screen's Back), else pauses a stage in play, else opens the
// menu's quit dialog. Where a script answers Escape itself (the privacy
// screen, the showroom) it is left to the script. Presses the button the
// player would click, so the same sounds and steps follow. False when
// nothing was pressed.
bool goBack(Engine& engine);
// The window lost the focus: a stage in play opens its pause panel, as
// its pause button would. False when there was nothing to pause.
bool pauseForFocusLoss(Engine& engine);

}  // namespace bc
