#pragma once
// Every key the game keeps in the settings store, by name. Values are 32-bit
// integers; an absent key reads 0. Keys are case-sensitive: "Tutorial" and
// "Toturial" are two keys with different uses, and both exist on purpose.
#include <string_view>

namespace keys {

// Coins.
inline constexpr std::string_view TotalScore = "TotalScore";

// Story progress.
inline constexpr std::string_view Quest = "Quest";            // stage to play next, 0-based
inline constexpr std::string_view SavedQuest = "SavedQuest";  // highest unlocked level
inline constexpr std::string_view SavedQuest2 = "SavedQuest2";  // the same within the second chapter
inline constexpr std::string_view skiplvl = "skiplvl";        // presence: a level-skip video is pending
inline constexpr std::string_view LevelKey = "LevelKey";      // written, never read back

// Avatar pair and car.
inline constexpr std::string_view car1 = "car1";
inline constexpr std::string_view car2 = "car2";
inline constexpr std::string_view car3 = "car3";              // showroom flag only
inline constexpr std::string_view carNo = "carNo";
inline constexpr std::string_view UnlockCar01 = "UnlockCar01";
inline constexpr std::string_view UnlockCar02 = "UnlockCar02";
inline constexpr std::string_view UnlockCar10 = "UnlockCar10";
inline constexpr std::string_view UnlockCar11 = "UnlockCar11";
inline constexpr std::string_view UnlockCar12 = "UnlockCar12";
inline constexpr std::string_view UnLockPlayer = "UnLockPlayer";

// Game scene state.
inline constexpr std::string_view Tutorial = "Tutorial";      // tutorial pages have been opened
inline constexpr std::string_view PlantGrow = "PlantGrow";
inline constexpr std::string_view HousePurchased = "HousePurchased";  // read, never written
inline constexpr std::string_view FromSuccess = "FromSuccess";

// Front end.
inline constexpr std::string_view BgSound = "BgSound";        // presence: music off
inline constexpr std::string_view PrivacyPolicy = "PrivacyPolicy";
inline constexpr std::string_view OnBoardMM = "OnBoardMM";
inline constexpr std::string_view OnBoardIn = "OnBoardIn";
inline constexpr std::string_view OnBoardCR = "OnBoardCR";
inline constexpr std::string_view Toturial = "Toturial";      // the menu's own flag, not "Tutorial"

// Daily reward: the moment the next reward is due, one calendar field each.
inline constexpr std::string_view Days = "Days";
inline constexpr std::string_view year = "year";
inline constexpr std::string_view month = "month";
inline constexpr std::string_view day = "day";
inline constexpr std::string_view hour = "hour";
inline constexpr std::string_view minute = "minute";
inline constexpr std::string_view second = "second";

// Keys without effect that the game still touches.
inline constexpr std::string_view FreeModeLock = "FreeModeLock";
inline constexpr std::string_view RanOnce = "RanOnce";

}  // namespace keys
