/*
 * Turns SDL key codes into player actions, with one key per action held in keys_. The table of
 * labels, store names and default keys is read by position, so its rows and the KeyAction values
 * must keep the same order. The constructor fills in the defaults, and load() then replaces those
 * for which the store holds a usable key.
 */
#include "desktop/KeyBindings.h"

#include <SDL.h>

#include "platform/store/SettingsStore.h"

namespace bc::desktop {
namespace {

struct ActionInfo {
    const char* label;
    // Part of the saved name (storeKey() puts it after "DesktopKey"), so renaming it leaves
    // bindings saved earlier unread.
    const char* storeName;
    SDL_Keycode key;
};

constexpr ActionInfo kActions[kKeyActionCount] = {
    {"Walk forward", "Forward", SDLK_w},      {"Walk back", "Back", SDLK_s},
    {"Walk left", "Left", SDLK_a},            {"Walk right", "Right", SDLK_d},
    {"Run (hold)", "Run", SDLK_LSHIFT},       {"Turn the view left", "TurnLeft", SDLK_q},
    {"Turn the view right", "TurnRight", SDLK_e},
};

// Keys the window keeps for itself: they cannot be bound.
bool reserved(std::int32_t key) {
    return key == SDLK_ESCAPE || key == SDLK_F1 || key == SDLK_F9 || key == SDLK_F10 || key == SDLK_F11;
}

}  // namespace

KeyBindings::KeyBindings() { resetToDefaults(); }

void KeyBindings::resetToDefaults() {
    for (int i = 0; i < kKeyActionCount; ++i) keys_[i] = kActions[i].key;
}

const char* KeyBindings::label(KeyAction action) { return kActions[index(action)].label; }
std::string KeyBindings::storeKey(KeyAction action) { return std::string("DesktopKey") + kActions[index(action)].storeName; }
std::int32_t KeyBindings::defaultKey(KeyAction action) { return kActions[index(action)].key; }

std::optional<KeyAction> KeyBindings::actionOf(std::int32_t key) const {
    // Bound keys are searched before the fixed ones, so with Run bound to SDLK_UP the up arrow
    // runs. Of two actions on one key, the earlier in KeyAction wins.
    for (int i = 0; i < kKeyActionCount; ++i)
        if (keys_[i] == key) return static_cast<KeyAction>(i);
    switch (key) {
        case SDLK_UP: return KeyAction::Forward;
        case SDLK_DOWN: return KeyAction::Back;
        case SDLK_LEFT: return KeyAction::Left;
        case SDLK_RIGHT: return KeyAction::Right;
        case SDLK_RSHIFT: return KeyAction::Run;
        default: return std::nullopt;
    }
}

std::vector<KeyAction> KeyBindings::conflicts(KeyAction action) const {
    std::vector<KeyAction> out;
    for (int i = 0; i < kKeyActionCount; ++i)
        if (i != index(action) && keys_[i] == keys_[index(action)]) out.push_back(static_cast<KeyAction>(i));
    return out;
}

void KeyBindings::load(const SettingsStore& store) {
    for (int i = 0; i < kKeyActionCount; ++i) {
        const std::string name = storeKey(static_cast<KeyAction>(i));
        if (!store.hasKey(name)) continue;
        const std::int32_t key = store.getInt(name);
        // SDL gives an empty string, not null, for a code it has no name for, hence the look at
        // the first character.
        if (key != SDLK_UNKNOWN && !reserved(key) && *SDL_GetKeyName(key)) keys_[i] = key;
    }
}

void KeyBindings::save(SettingsStore& store) const {
    for (int i = 0; i < kKeyActionCount; ++i) store.setInt(storeKey(static_cast<KeyAction>(i)), keys_[i]);
}

}  // namespace bc::desktop
