#include "bot/AutoplayButtons.h"

#include <algorithm>
#include <unordered_map>

#include "bot/AutoplayTaps.h"
#include "platform/ui/Button.h"
#include "platform/Camera.h"
#include "platform/ui/Text.h"
#include "platform/Engine.h"
#include "platform/ui/UiDrawOrder.h"
#include "platform/ui/UiHitTest.h"

namespace bc {

namespace {

// A person presses a screen button at its middle, and only when that is
// where a touch lands on it: a panel or shade drawn over it takes the touch.
// Buttons on world-space canvases are not on the screen's UI; the window's
// own hands check those where their labels are drawn.
class ScreenButtons {
public:
    explicit ScreenButtons(const Engine& engine) : engine_(engine), elements_(uiDrawOrder(engine)) {
        for (const UiElement& e : elements_) rects_.emplace(e.object, e.rect);
    }
    bool reachable(const Button& b) const {
        auto it = rects_.find(&b.gameObject());
        if (it != rects_.end()) return uiHitAt(elements_, it->second.center()).button == &b;
        // A button in the world is pressed where its label shows, unless
        // the screen's UI lies over that point.
        const Camera* camera = Camera::activeCamera(engine_);
        if (!camera) return true;
        const Text* label = b.gameObject().getComponentInChildren<Text>();
        const Vec3 at = label ? label->transform().position() : b.transform().position();
        const std::optional<Vec2> point = screenPointOf(*camera, at);
        return !point || !uiHitAt(elements_, *point).catcher;
    }

private:
    const Engine& engine_;
    std::vector<UiElement> elements_;
    std::unordered_map<const GameObject*, ScreenRect> rects_;
};

}  // namespace

std::vector<ButtonSeen> AutoplayButtons::pressable() const {
    std::vector<ButtonSeen> out;
    const ScreenButtons screen(engine_);
    for (GameObject* o : engine_.objects()) {
        if (!o->activeInHierarchy()) continue;
        for (Button* b : o->getComponents<Button>())
            if (b->isPressable() && screen.reachable(*b))
                out.push_back({b, ruleForButton(*b), labelOf(*b), b->onClick(), o->name()});
    }
    return out;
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
    for (ButtonSeen& seen : pressable()) {
        const std::uint64_t id = seen.button->gameObject().id();
        auto shown = shownSince_.find(id);
        if (shown == shownSince_.end() || frame - shown->second < kReactionFrames) continue;
        auto pressed = pressedAt_.find(purposeOf(seen.bindings));
        if (pressed != pressedAt_.end() && frame - pressed->second < kRepressFrames) continue;
        const int s = score(seen);
        if (s > bestScore) {
            bestScore = s;
            best = std::move(seen);
        }
    }
    if (!best) return std::nullopt;
    const std::string purpose = purposeOf(best->bindings);
    if (!hands_->press(*best->button)) return std::nullopt;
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
