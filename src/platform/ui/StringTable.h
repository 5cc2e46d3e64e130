#pragma once
// What the screen shows for a text the scripts wrote. The scripts write
// their texts exactly as the game has always had them (the driver's `text`
// reports those); the screen shows them through this table: in English, in
// good and correctly spelt English, or in another language, and naming the
// controls the player has (the window's keys and a pad, or a phone's touch)
// where a text speaks of the joystick or of tapping. A text the table does
// not know (a number, the timer, a name) is shown as written; a language
// without a text shows the English one.
#include <string>
#include <vector>

namespace bc {

class Engine;

enum class Controls { Keys, Touch };

struct TextLook {
    int language = 0;  // an index into StringTable::languages()
    Controls controls = Controls::Keys;
};

class StringTable {
public:
    static const std::vector<std::string>& languages();
    static std::string shown(const std::string& written, const TextLook& look);

    // How the engine's screen shows texts now (English with keys unless set).
    static TextLook lookOf(const Engine& engine);
    static void setLook(Engine& engine, TextLook look);
};

}  // namespace bc
