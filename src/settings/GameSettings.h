#pragma once
// Helpers over the settings store for the rules that several screens share.
#include <string>

#include "platform/store/SettingsStore.h"

// "UnlockCar" followed by the car number and the colour number, each as one
// decimal digit: unlockCarKey(1, 2) is "UnlockCar12".
std::string unlockCarKey(int car, int colour);

// The avatar pair chosen on the selection screen: "car1" = 1 and "car2" = 0
// give pair 0, "car1" = 0 and "car2" = 1 give pair 1; any other combination
// (a fresh install, or after a reset) keeps `current`.
int pairFromSettings(const bc::SettingsStore& store, int current);

// Adds coins to the running count and stores it as "TotalScore". There is no
// floor: the game charges without checking the balance.
void addCoins(bc::SettingsStore& store, int& score, int delta);

// Presence-only keys are written as 1 and cleared by deleting them.
void setFlag(bc::SettingsStore& store, std::string_view key, bool present);
