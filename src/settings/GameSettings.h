#pragma once
// Helpers over the settings store for the rules that several screens share.
#include <string>

#include "platform/store/SettingsStore.h"

namespace bc {
class DebugLog;
}

// "UnlockCar" followed by the car number and the colour number, each as one
// decimal digit: unlockCarKey(1, 2) is "UnlockCar12".
std::string unlockCarKey(int car, int colour);

// The avatar pair chosen on the selection screen: "car1" = 1 and "car2" = 0
// give pair 0, "car1" = 0 and "car2" = 1 give pair 1; any other combination
// (a fresh install, or after a reset) keeps `current`.
int pairFromSettings(const bc::SettingsStore& store, int current);

// Adds coins to the running count and stores it as "TotalScore". There is no
// floor: the game charges without checking the balance. The sum stops at the
// 32-bit limits of a stored value instead of wrapping.
void addCoins(bc::SettingsStore& store, int& score, int delta);

// value + delta, held at the limits of a 32-bit stored value.
int addSaturated(int value, long long delta);

// A stored value that the game uses as an index or a count with a fixed
// range. An edited or damaged store may hold anything: a value outside
// [lowest, highest] gives a warning line naming the key and reads as
// `fallback`.
int readChecked(const bc::SettingsStore& store, bc::DebugLog& log, std::string_view key, int lowest, int highest,
                int fallback);

// Presence-only keys are written as 1 and cleared by deleting them.
void setFlag(bc::SettingsStore& store, std::string_view key, bool present);
