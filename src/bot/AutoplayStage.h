#pragma once
// One attempt at one quest stage, from the game scene's load to its
// success or failure panel, played by the bot; or until it is stuck (no
// news, no move and no press for a while) or out of time (the stage's own
// timer, counted in game time, and a cap in frames while time stands still).
#include <string>

namespace bc {

class AutoplaySession;

struct StageResult {
    int stage = -1;
    std::string outcome = "not played";  // "success", "failed", "stuck", "out of time", "not loaded"
    double seconds = 0;                  // play time (frames at 60 a second) from the load
    double gameSeconds = 0;              // game time from the load
    int coinsBefore = 0;
    int coinsAfter = 0;
    std::string report;                  // where and how it got stuck or failed
    bool succeeded() const { return outcome == "success"; }
};

class AutoplayStage {
public:
    // Waits for "MainScene" to be up (it may still be loading behind
    // "Loading"), then plays it. On success the success panel is left up.
    static StageResult play(AutoplaySession& session, int stage);

    // Seconds without news, a move or a press after which a stage is stuck.
    static constexpr double kStuckSeconds = 40;
};

// What the bot saw when it stopped: the goal, the last line, the panels,
// the stick, the buttons it could have pressed.
std::string describeSituation(AutoplaySession& session);

}  // namespace bc
