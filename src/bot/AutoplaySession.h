#pragma once
// One engine with the bot's eyes and hands on it. Every frame the bot
// first closes a full-screen ad that has been up for a moment (as a player
// does), then presses the best button the current intent allows, or taps a
// touch selection the scene offers, steers the stick towards the stage's
// current goal, lets the engine run the frame and looks at what changed.
#include <iosfwd>
#include <memory>
#include <string>

#include "bot/AutoplayButtons.h"
#include "bot/AutoplayHands.h"
#include "bot/AutoplayMover.h"
#include "bot/AutoplayObserver.h"
#include "bot/AutoplayPlanner.h"
#include "bot/AutoplayTaps.h"

#include "director/DirectorView.h"

namespace bc {

class Engine;

// What the bot may do in a frame.
struct AutoplayIntent {
    AutoplayButtons::Scorer buttons;  // which pressable buttons it presses, best first
    bool taps = false;                // touch selections the scene offers
    bool steers = false;              // the stick towards the current goal
};

class AutoplaySession {
public:
    // The bot with its hands straight on the engine (headless).
    AutoplaySession(Engine& engine, std::ostream& out);
    // The bot acting only through the given hands.
    AutoplaySession(Engine& engine, std::ostream& out, AutoplayHands& hands);

    void step(const AutoplayIntent& intent);

    Engine& engine() { return engine_; }
    AutoplayObserver& observer() { return observer_; }
    AutoplayButtons& buttons() { return buttons_; }
    AutoplayMover& mover() { return mover_; }
    AutoplayHands& hands() { return hands_; }
    int frame() const { return frame_; }
    double clock() const { return frame_ / 60.0; }
    // The frame of the bot's last press or tap.
    int lastActionFrame() const { return lastAction_; }

    // What the director of the game scene shows, when one is loaded.
    std::optional<DirectorView> director();

private:
    AutoplaySession(Engine& engine, std::ostream& out, std::unique_ptr<AutoplayHands> own, AutoplayHands* hands);
    // Each is true while what it answers still covers the screen.
    bool closeAds();
    bool answerConsent();
    void sayHandsNotes();
    bool press(const AutoplayIntent& intent);
    bool tap();

    Engine& engine_;
    std::unique_ptr<AutoplayHands> ownHands_;
    AutoplayHands& hands_;
    AutoplayObserver observer_;
    AutoplayButtons buttons_;
    AutoplayTaps taps_;
    AutoplayPlanner planner_;
    AutoplayMover mover_;
    int frame_ = 0;
    int lastAction_ = 0;
    int adSince_ = -1;
    int consentSince_ = -1;
    int handsFreeFrom_ = 0;  // the first frame after a closed ad the finger is back
    int loads_ = -1;
};

}  // namespace bc
