/*
 * Shared helpers that read and write the settings store and keep no state of their own. Changes to
 * the coin count pass through addSaturated() before they are stored, and readChecked() lets only
 * values within its range through.
 */
#include "settings/GameSettings.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/DebugLog.h"
#include "settings/SettingsKeys.h"

std::string unlockCarKey(int car, int colour) {
    return "UnlockCar" + std::to_string(car) + std::to_string(colour);
}

int pairFromSettings(const bc::SettingsStore& store, int current) {
    const int first = store.getInt(keys::car1);
    const int second = store.getInt(keys::car2);
    if (first == 1 && second == 0) return 0;
    if (first == 0 && second == 1) return 1;
    return current;
}

void addCoins(bc::SettingsStore& store, int& score, int delta) {
    // The caller's count is updated through the reference first, so it and the stored value agree.
    score = addSaturated(score, delta);
    store.setInt(keys::TotalScore, score);
}

int addSaturated(int value, long long delta) {
    constexpr long long lowest = std::numeric_limits<std::int32_t>::min();
    constexpr long long highest = std::numeric_limits<std::int32_t>::max();
    // Limiting delta first keeps the sum below from overflowing. The limit is the full distance
    // between the two extremes, so no result changes: 2147483600 plus 100 still stops at
    // 2147483647.
    delta = std::clamp(delta, lowest - highest, highest - lowest);
    return static_cast<int>(std::clamp(value + delta, lowest, highest));
}

int readChecked(const bc::SettingsStore& store, bc::DebugLog& log, std::string_view key, int lowest, int highest,
                int fallback) {
    const int value = store.getInt(key);
    // Both bounds are allowed values. An absent key reads 0, so a range starting above 0 turns it
    // into a warning and the fallback.
    if (value >= lowest && value <= highest) return value;
    log.warning("settings: \"" + std::string(key) + "\" holds " + std::to_string(value) + ", outside " +
                std::to_string(lowest) + " to " + std::to_string(highest) + "; using " + std::to_string(fallback));
    return fallback;
}

void setFlag(bc::SettingsStore& store, std::string_view key, bool present) {
    if (present)
        store.setInt(key, 1);
    else
        store.deleteKey(key);
}
