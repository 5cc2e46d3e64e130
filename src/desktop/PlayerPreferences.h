#pragma once
// The player's window settings at work: loaded from the settings store when
// the game starts, put on the window and the keys, changed on the settings
// screen (F10) and kept at once; the window's place and size are kept as
// the window closes.
#include <cstdint>
#include <string>
#include <vector>

#include "desktop/DesktopSettings.h"
#include "desktop/KeyBindings.h"
#include "desktop/SettingsScreen.h"

union SDL_Event;

namespace bc {
class Engine;
}

namespace bc::desktop {

class DesktopInput;
class Window;
struct UiFrame;

class PlayerPreferences {
public:
    // `placeWindow` false (scripted and timed runs): the window keeps its
    // own place, size, vsync and full screen; the keys still apply.
    void load(Engine& engine, Window& window, DesktopInput& input, bool placeWindow);
    // A key event: true when the settings screen took it (F10, a key being
    // bound, Escape closing the screen).
    bool handleKey(const SDL_Event& event);
    void draw(const UiFrame& frame);
    // Keeps the window's place and size (not while full screen).
    void rememberWindow();

    bool screenOpen() const { return screen_.isOpen(); }
    SettingsScreen& screen() { return screen_; }
    const DesktopSettings& settings() const { return settings_; }
    const KeyBindings& keys() const { return keys_; }
    // The frames a second to cap at without vsync (0: the display's rate).
    int frameCap() const { return settings_.frameCap; }


private:
    void keep();
    void apply();

    Engine* engine_ = nullptr;
    Window* window_ = nullptr;
    DesktopInput* input_ = nullptr;
    bool placeWindow_ = false;
    DesktopSettings settings_;
    KeyBindings keys_;
    SettingsScreen screen_;
};

}  // namespace bc::desktop
