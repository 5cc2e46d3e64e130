/*
 * Translates between stored integers and game state: it builds unlock keys, reads the avatar pair,
 * writes the coin total and sets or deletes flags.
 */
#include "settings/GameSettings.h"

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

// Changes the caller's count and the stored total together; a negative delta is a charge.
void addCoins(bc::SettingsStore& store, int& score, int delta) {
    score += delta;
    store.setInt(keys::TotalScore, score);
}

void setFlag(bc::SettingsStore& store, std::string_view key, bool present) {
    if (present)
        store.setInt(key, 1);
    else
        store.deleteKey(key);
}
