#pragma once
// The desktop front-end: the game in an SDL2 window with OpenGL 3.3 and
// Dear ImGui. main() calls runDesktop() (after desktopAvailable(), falling
// back to a headless run when there is no display).
#include <functional>
#include <string>

namespace bc {
class Engine;
class GameObject;
}

namespace bc {

struct DesktopOptions {
    std::string scene;           // first scene; empty: "Boot" (or the demo scene when there is no Boot yet)
    std::string storePath;       // settings store file; empty: the user's data folder
    int frames = -1;             // > 0: run this many frames of exactly 1/60 s, then exit 0
    std::string screenshotPath;  // with frames: a PNG of the window after the last frame
    bool reportTiming = false;   // print the median CPU time of the game's step and of drawing at exit
    // For a bot that runs the frames: every frame exactly 1/60 s, without
    // waiting for the display, and drawn only every `drawEvery`-th frame
    // (the window's events are still read every frame).
    bool fixedStep = false;
    int drawEvery = 1;
    bool storeInMemory = false;  // with no storePath: a fresh store in memory, not the player's
    std::string quality = "high";  // graphics: "low", "medium" or "high"
    // The window's size as it opens (the UI scales with it).
    int width = 1280, height = 720;
    // The host calls frame() once per display frame (the browser's animation
    // frames), so the runtime neither waits nor caps the rate itself.
    bool pacedByHost = false;

    // Registers the game's scenes and services on the engine before the
    // first scene loads.
    std::function<void(Engine&)> setup;
    // Whether the scene's on-screen stick is shown now (WASD and the arrows
    // move it only then, or while a car is under the player's control);
    // shown when not set.
    std::function<bool(Engine&)> stickShown;
    // The on-screen stick's knob (drawn pushed as the keys push the
    // stick), or null; and the run button held or let go with Shift.
    std::function<const GameObject*(Engine&)> stickKnob;
    std::function<void(Engine&, bool held)> holdRun;
    // Escape (when no full-screen ad is up, which it closes): the game's
    // back. The window lost the focus: the game's pause.
    std::function<bool(Engine&)> back;
    std::function<bool(Engine&)> focusLost;
};

// Exit codes of runDesktop besides 0.
constexpr int kDesktopNoDisplay = 3;    // no window or GL 3.3 context could be made
constexpr int kDesktopBadScene = 2;     // the first scene is unknown or refused to build

// True when a window can be opened (a display is reachable). A probe of
// its own: a run that opens the window asks startDisplay() alone, since the
// probe's leaving resets an X server that has no other client, and a
// connection made during the reset is refused.
bool desktopAvailable();

// Starts SDL's video and events on the display the window will show on:
// empty then (SDL_Quit() ends it), else why not (SDL is not left started).
// An invisible fallback driver is refused unless SDL_VIDEODRIVER names it,
// so a window never opens where no pointer or screen can reach it.
std::string startDisplay();

// Runs the game in a window until it is closed, the game quits, or the
// given number of frames has run. When no window can be opened, prints one
// line on stderr and returns kDesktopNoDisplay.
int runDesktop(const DesktopOptions& options);

// Registers the small scene "DesktopDemo" (ground, boxes, people, a panel
// with a label and a button, a minimap) used to try the front-end alone.
void registerDesktopDemo(Engine& engine);

// The window, the renderer and the engine of one desktop run.
class DesktopApp {
public:
    explicit DesktopApp(DesktopOptions options);
    ~DesktopApp();
    DesktopApp(const DesktopApp&) = delete;
    DesktopApp& operator=(const DesktopApp&) = delete;

    int run();

private:
    DesktopOptions options_;
};

}  // namespace bc
