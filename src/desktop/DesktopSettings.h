#pragma once
// What the player sets for the window, kept in the settings store under
// desktop-only keys beside the game's own (whose meaning stays as it is):
//   "DesktopVolumeMaster", "DesktopVolumeMusic", "DesktopVolumeEffects"  0-100
//   "DesktopFullScreen" 0/1, "DesktopVsync" 0/1, "DesktopFrameCap" frames a
//   second without vsync (0: the display's rate), "DesktopLanguage" (an
//   index into StringTable::languages()), and the window's place and size
//   "DesktopWindowX", "DesktopWindowY", "DesktopWindowWidth", "DesktopWindowHeight".
#include <cstdint>
#include <optional>

namespace bc {
class SettingsStore;
}

namespace bc::desktop {

struct WindowPlace {
    int x = 0, y = 0, width = 1280, height = 720;
};

struct DesktopSettings {
    int masterVolume = 100, musicVolume = 80, effectsVolume = 100;
    bool fullScreen = false;
    bool vsync = true;
    int frameCap = 0;
    int language = 0;
    std::optional<WindowPlace> window;  // none until the window was placed once

    static constexpr int kFrameCaps[] = {0, 30, 60, 120, 144};

    // Values out of range fall back to the defaults.
    static DesktopSettings load(const SettingsStore& store);
    void save(SettingsStore& store) const;
};

}  // namespace bc::desktop
