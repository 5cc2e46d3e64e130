/*
 * Reads the desktop's settings out of the store's integers and writes them back under the same
 * keys. Loading starts from the struct's own defaults and lets a stored number replace one only
 * when it passes a range check, so a bad volume costs that volume alone and the rest still load.
 * Flags travel as 0 and 1.
 */
#include "desktop/DesktopSettings.h"

#include <algorithm>
#include <string_view>

#include "platform/store/SettingsStore.h"

namespace bc::desktop {
namespace {

int readInt(const SettingsStore& store, std::string_view key, int low, int high, int otherwise) {
    if (!store.hasKey(key)) return otherwise;
    const int v = store.getInt(key);
    return v < low || v > high ? otherwise : v;
}

constexpr int kFarthest = 100000;  // pixels: beyond any desktop

}  // namespace

DesktopSettings DesktopSettings::load(const SettingsStore& store) {
    DesktopSettings s;
    s.masterVolume = readInt(store, "DesktopVolumeMaster", 0, 100, s.masterVolume);
    s.musicVolume = readInt(store, "DesktopVolumeMusic", 0, 100, s.musicVolume);
    s.effectsVolume = readInt(store, "DesktopVolumeEffects", 0, 100, s.effectsVolume);
    s.fullScreen = readInt(store, "DesktopFullScreen", 0, 1, s.fullScreen) == 1;
    s.vsync = readInt(store, "DesktopVsync", 0, 1, s.vsync) == 1;
    const int cap = readInt(store, "DesktopFrameCap", 0, 1000, s.frameCap);
    // The range alone would let 75 through, so the cap must also be listed in kFrameCaps; 75
    // leaves the default in force.
    if (std::find(std::begin(kFrameCaps), std::end(kFrameCaps), cap) != std::end(kFrameCaps)) s.frameCap = cap;
    s.language = readInt(store, "DesktopLanguage", 0, 15, s.language);
    if (store.hasKey("DesktopWindowWidth") && store.hasKey("DesktopWindowHeight")) {
        WindowPlace w;
        w.x = readInt(store, "DesktopWindowX", -kFarthest, kFarthest, 0);
        w.y = readInt(store, "DesktopWindowY", -kFarthest, kFarthest, 0);
        // The fallback 0 lies below both minimums and marks a bad size: a stored width of 200
        // becomes 0 and the whole placement is dropped, while a bad x or y merely becomes 0.
        w.width = readInt(store, "DesktopWindowWidth", 320, kFarthest, 0);
        w.height = readInt(store, "DesktopWindowHeight", 180, kFarthest, 0);
        if (w.width > 0 && w.height > 0) s.window = w;
    }
    return s;
}

void DesktopSettings::save(SettingsStore& store) const {
    store.setInt("DesktopVolumeMaster", masterVolume);
    store.setInt("DesktopVolumeMusic", musicVolume);
    store.setInt("DesktopVolumeEffects", effectsVolume);
    store.setInt("DesktopFullScreen", fullScreen ? 1 : 0);
    store.setInt("DesktopVsync", vsync ? 1 : 0);
    store.setInt("DesktopFrameCap", frameCap);
    store.setInt("DesktopLanguage", language);
    // With no placement the four keys are left untouched, so an earlier one stays in the store.
    if (window) {
        store.setInt("DesktopWindowX", window->x);
        store.setInt("DesktopWindowY", window->y);
        store.setInt("DesktopWindowWidth", window->width);
        store.setInt("DesktopWindowHeight", window->height);
    }
}

}  // namespace bc::desktop
