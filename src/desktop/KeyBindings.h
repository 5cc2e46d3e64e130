#pragma once
// The window's keys for the player's actions, each rebindable, kept in the
// settings store under desktop-only keys ("DesktopKeyForward", ...) as SDL
// key codes. The arrow keys always move as well, whatever is bound.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bc {
class SettingsStore;
}

namespace bc::desktop {

enum class KeyAction { Forward, Back, Left, Right, Run, TurnLeft, TurnRight };
inline constexpr int kKeyActionCount = 7;

class KeyBindings {
public:
    KeyBindings();

    std::int32_t key(KeyAction action) const { return keys_[index(action)]; }
    void bind(KeyAction action, std::int32_t key) { keys_[index(action)] = key; }
    // The action a key does now (the arrows move too), or none.
    std::optional<KeyAction> actionOf(std::int32_t key) const;
    // The other actions bound to the same key as `action`.
    std::vector<KeyAction> conflicts(KeyAction action) const;
    void resetToDefaults();

    // What the settings screen calls the action, and its store key.
    static const char* label(KeyAction action);
    static std::string storeKey(KeyAction action);
    static std::int32_t defaultKey(KeyAction action);

    // A stored key that is missing or not a key leaves the default.
    void load(const SettingsStore& store);
    void save(SettingsStore& store) const;

private:
    static int index(KeyAction a) { return static_cast<int>(a); }
    std::array<std::int32_t, kKeyActionCount> keys_{};
};

}  // namespace bc::desktop
