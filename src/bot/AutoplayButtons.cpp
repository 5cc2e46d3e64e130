#include "bot/AutoplayButtons.h"

#include <algorithm>
#include <unordered_map>

#include "bot/AutoplayTaps.h"
#include "platform/ui/Button.h"
#include "platform/Camera.h"
#include "platform/ui/Text.h"
#include "platform/Engine.h"
#include "platform/ui/UiHitTest.h"
#include "platform/ui/UiSnapshot.h"

namespace bc {

namespace {

// A person presses a screen button at its middle, and only when that is
// where a touch lands on it: a panel or shade drawn over it takes the touch.
// Buttons on world-space canvases are not on the screen's UI; the window's
// own hands check those where their labels are drawn.
class ScreenButtons {
public:
    explicit ScreenButtons(const Engine& engine) : engine_(engine), ui_(uiSnapshot(engine)) {}
    bool reachable(const Button& b) const {
        if (const UiElement* e = ui_.elementOf(b.gameObject())) return uiHitAt(ui_.elements(), e->rect.center()).button == &b;
        // A button in the world is pressed where its label shows, unless
        // the screen's UI lies over that point.
        const Camera* camera = Camera::activeCamera(engine_);
        if (!camera) return true;
        const Text* label = b.gameObject().getComponentInChildren<Text>();
        const Vec3 at = label ? label->transform().position() : b.transform().position();
        const std::optional<Vec2> point = screenPointOf(*camera, at);
        return !point || !uiHitAt(ui_.elements(), *point).catcher;
    }

private:
    const Engine& engine_;
    const UiSnapshot& ui_;
};

}  // namespace

const std::vector<ButtonSeen>& AutoplayButtons::pressable() const {
    const std::uint64_t frame = engine_.time().frameCount;
    if (seenValid_ && seenFrame_ == frame && seenEpoch_ == engine_.uiEpoch()) return seen_;
    seen_.clear();
    const ScreenButtons screen(engine_);
    for (Button* b : engine_.findObjectsOfType<Button>())
        if (b->isPressable() && screen.reachable(*b))
            seen_.push_back({b, ruleForButton(*b), labelOf(*b), b->onClick(), b->gameObject().name()});
    seenValid_ = true;
    seenFrame_ = frame;
    seenEpoch_ = engine_.uiEpoch();
    return seen_;
}

void AutoplayButtons::look(int frame) {
    std::unordered_map<std::uint64_t, int> now;
    for (const ButtonSeen& seen : pressable()) {
        const std::uint64_t id = seen.button->gameObject().id();
        auto it = shownSince_.find(id);
        now[id] = it == shownSince_.end() ? frame : it->second;
    }
    shownSince_ = std::move(now);
}

namespace {

// What a press is for: its calls without their arguments ("BoarderHandle.SetTexture").
std::string purposeOf(const std::string& bindings) {
    std::string out;
    int depth = 0;
    for (char c : bindings) {
        if (c == '(') ++depth;
        else if (c == ')') --depth;
        else if (depth == 0) out += c;
    }
    return out;
}

}  // namespace

std::optional<ButtonSeen> AutoplayButtons::pressBest(const Scorer& score, int frame) {
    if (frame - lastPress_ < kReactionFrames) return std::nullopt;
    std::optional<ButtonSeen> best;
    int bestScore = -1;
    for (const ButtonSeen& seen : pressable()) {
        const std::uint64_t id = seen.button->gameObject().id();
        auto shown = shownSince_.find(id);
        if (shown == shownSince_.end() || frame - shown->second < kReactionFrames) continue;
        auto pressed = pressedAt_.find(purposeOf(seen.bindings));
        if (pressed != pressedAt_.end() && frame - pressed->second < kRepressFrames) continue;
        const int s = score(seen);
        if (s > bestScore) {
            bestScore = s;
            best = seen;
        }
    }
    if (!best) return std::nullopt;
    const std::string purpose = purposeOf(best->bindings);
    const bool pressed = hands_->press(*best->button);
    invalidate();
    if (!pressed) return std::nullopt;
    pressedAt_[purpose] = frame;
    lastPress_ = frame;
    return best;
}

bool AutoplayButtons::anyWanted(const Scorer& score) const {
    for (const ButtonSeen& seen : pressable())
        if (score(seen) >= 0) return true;
    return false;
}

bool AutoplayButtons::anyAwaitingPress(const Scorer& score, int frame) const {
    for (const ButtonSeen& seen : pressable()) {
        if (score(seen) < 0) continue;
        auto pressed = pressedAt_.find(purposeOf(seen.bindings));
        if (pressed == pressedAt_.end() || frame - pressed->second >= kRepressFrames) return true;
    }
    return false;
}

void AutoplayButtons::forget() {
    invalidate();
    shownSince_.clear();
    pressedAt_.clear();
    lastPress_ = -1000000;
}

AutoplayButtons::Scorer byRoles(std::vector<ButtonRole> roles) {
    return [roles = std::move(roles)](const ButtonSeen& seen) {
        return std::find(roles.begin(), roles.end(), seen.rule.role) != roles.end() ? seen.rule.rank : -1;
    };
}

}  // namespace bc
