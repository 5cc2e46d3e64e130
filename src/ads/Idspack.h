#pragma once
// The game's store identity. PACKAGE_NAME starts as the test package and is
// replaced by the package set on the ad mediation's scene object when that
// object becomes the singleton; the main menu's rate button opens
// "market://details?id=" + PACKAGE_NAME.
#include <string>

class Idspack {
public:
    static inline std::string PACKAGE_NAME = "com.vantorly.brindlecove";
    static inline const std::string GAME_FULLNAME = "Brindlecove";
    static inline const std::string MORE_APPS_URL = "market://search?q=pub: Vantorly";
};
