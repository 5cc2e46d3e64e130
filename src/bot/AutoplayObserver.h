#pragma once
// The bot's eyes: after every frame it prints one line per thing a player
// would notice: the scene that opens, a panel that opens (with what it
// says), a line in the dialogue label, a caption or message that appears,
// the coins changing, progress and unlocks in the store. The bot's own
// presses, taps and walks go through say() into the same play-by-play.
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Engine.h"

namespace bc {

class AutoplayObserver {
public:
    AutoplayObserver(Engine& engine, std::ostream& out) : engine_(engine), out_(out) {}

    // Looks at the scene as it is after a frame; `clock` is the play time in seconds.
    void look(double clock);
    // A line of the bot's own.
    void say(const std::string& line);

    // The last line the dialogue label showed, and the last thing printed.
    const std::string& lastLine() const { return lastLine_; }
    const std::string& lastEvent() const { return lastEvent_; }
    // The play time of the last thing a player would have noticed.
    double lastNewsAt() const { return lastNewsAt_; }
    // The panels shown now, each "name: what it says".
    std::vector<std::string> shownPanels() const;
    // The game's last warning and error lines (not shown to a player; for reports).
    const std::vector<std::string>& recentProblems() const { return problems_; }
    // Also print every line of the game's debug log (for people chasing a fault).
    void echoLog(bool on) { echoLog_ = on; }

private:
    struct Panel {
        ObjectHandle object;
        std::string name;
        bool shown = false;
    };
    void findPanels();
    bool lookAtScene();  // true on the frame a scene was swapped in
    void lookAtPanels();
    void lookAtTexts();
    void lookAtStore();
    void lookAtLog();
    void print(const std::string& line);

    Engine& engine_;
    std::ostream& out_;
    double clock_ = 0;
    int loads_ = -1;
    std::vector<Panel> panels_;
    std::unordered_map<std::uint64_t, std::string> texts_;  // Text object id -> what was printed
    std::unordered_map<std::string, std::optional<int>> keys_;
    std::size_t logSeen_ = 0;
    bool echoLog_ = false;
    std::vector<std::string> problems_;
    std::string lastLine_, lastEvent_;
    double lastNewsAt_ = 0;
};

// What the visible labels under `object` say, joined by " / " (button labels left out).
std::string textsUnder(const GameObject& object);

}  // namespace bc
