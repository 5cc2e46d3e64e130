#pragma once
// The bot's finger on the scene's touch selections (a furniture piece, a
// bench): a selection is offered when it is selectable and a touch at the
// point where the active camera shows it would land on it, that is, when a
// player could see it and tap it.
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "bot/AutoplayHands.h"
#include "platform/Math.h"

namespace bc {

class Camera;
class Engine;
class TouchSelection;

struct TapSeen {
    TouchSelection* selection = nullptr;
    Vec2 screenPoint{0, 0};  // where the finger goes (pixels of the 1280x720 screen)
    std::string name;
    std::string bindings;
};

// Where the camera shows the world point on the 1280x720 reference screen,
// or nothing when it lies behind the camera or off the screen.
std::optional<Vec2> screenPointOf(const Camera& camera, Vec3 world);

class AutoplayTaps {
public:
    AutoplayTaps(Engine& engine, AutoplayHands& hands) : engine_(engine), hands_(hands) {}

    std::vector<TapSeen> offered() const;

    // Notes which selections are offered in this frame; call once a frame.
    void look(int frame);

    // Taps the first selection offered for the reaction time and not
    // tapped in the last while.
    std::optional<TapSeen> tapOne(int frame);

    void forget() {
        tappedAt_.clear();
        offeredSince_.clear();
    }

    static constexpr int kReactionFrames = 20;
    static constexpr int kRetapFrames = 180;

private:
    Engine& engine_;
    AutoplayHands& hands_;
    std::unordered_map<std::uint64_t, int> tappedAt_;
    std::unordered_map<std::uint64_t, int> offeredSince_;
};

}  // namespace bc
