#pragma once
// The bot's finger on the scene's buttons: it looks at which buttons are
// pressable (shown, enabled, interactable, bound: Button::isPressable),
// gives a button a moment to be seen before pressing it and the scene a
// moment to answer a press before the next one, as a player does, and does
// not press for the same thing again right away (a second swatch after the
// first, the same button when the first press changed nothing), so the
// other way on of a panel gets its turn.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "bot/AutoplayButtonPolicy.h"
#include "bot/AutoplayHands.h"

namespace bc {

class Button;
class Engine;

struct ButtonSeen {
    Button* button = nullptr;
    ButtonRule rule;
    std::string label;     // what it reads
    std::string bindings;  // what it calls ("GameManager.StartOk")
    std::string name;      // its object's name
};

class AutoplayButtons {
public:
    // A button's score for a press: below 0 it is not pressed; the highest goes.
    using Scorer = std::function<int(const ButtonSeen&)>;

    // Presses with the given hands, or straight on the engine.
    AutoplayButtons(Engine& engine, AutoplayHands& hands) : engine_(engine), hands_(&hands) {}
    explicit AutoplayButtons(Engine& engine)
        : engine_(engine), ownHands_(std::make_unique<DirectHands>(engine)), hands_(ownHands_.get()) {}

    // The pressable buttons of the scene, in the scene's order. Looked at
    // once a frame: kept until the frame or the UI changes, or the bot acts
    // (invalidate()).
    const std::vector<ButtonSeen>& pressable() const;
    // The bot's hands did something the scene may have answered.
    void invalidate() { seenValid_ = false; }

    // Notes which buttons are pressable in this frame; call once a frame.
    void look(int frame);

    // Presses the best-scored pressable button that has been pressable for
    // the reaction time and was not pressed in the last while; returns it.
    std::optional<ButtonSeen> pressBest(const Scorer& score, int frame);

    // Whether any pressable button scores 0 or more (waiting or not).
    bool anyWanted(const Scorer& score) const;
    // Whether a wanted button is up that has not been pressed for lately:
    // the thumb is on its way to it.
    bool anyAwaitingPress(const Scorer& score, int frame) const;

    // The scene changed: what was seen belongs to the old one.
    void forget();

    static constexpr int kReactionFrames = 20;  // a third of a second
    static constexpr int kRepressFrames = 90;   // 1.5 s before a press for the same thing again

private:
    Engine& engine_;
    std::unique_ptr<AutoplayHands> ownHands_;
    AutoplayHands* hands_;
    std::unordered_map<std::uint64_t, int> shownSince_;  // object id -> first frame pressable
    std::unordered_map<std::string, int> pressedAt_;  // what a press calls -> frame
    int lastPress_ = -1000000;
    mutable std::vector<ButtonSeen> seen_;
    mutable bool seenValid_ = false;
    mutable std::uint64_t seenFrame_ = 0;
    mutable std::uint64_t seenEpoch_ = 0;
};

// The usual scorer: buttons of the given roles, by rank.
AutoplayButtons::Scorer byRoles(std::vector<ButtonRole> roles);

}  // namespace bc
