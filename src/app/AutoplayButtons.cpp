/*
 * Decides which visible button the bot presses, and when. look() records the frame at which each
 * pressable button appeared; pressBest() then presses the best-scored one that has been up long
 * enough and whose purpose was not served lately. A button look() has not recorded is passed over,
 * so look() must run first. The scorer comes from the caller, for instance from byRoles().
 */
#include "app/AutoplayButtons.h"

#include <algorithm>

#include "platform/Button.h"
#include "platform/Engine.h"

namespace bc {

std::vector<ButtonSeen> AutoplayButtons::pressable() const {
    std::vector<ButtonSeen> out;
    for (GameObject* o : engine_.objects()) {
        if (!o->activeInHierarchy()) continue;
        for (Button* b : o->getComponents<Button>())
            if (b->isPressable()) out.push_back({b, ruleForButton(*b), labelOf(*b), b->onClick(), o->name()});
    }
    return out;
}

void AutoplayButtons::look(int frame) {
    // Rebuilt on each call, so a button that vanishes loses its start frame: seen at 10 and 11 it
    // keeps 10, but missing at 12 and back at 13 it counts from 13.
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
    // Counting depth copes with nested calls: "A.B(C(1))" gives "A.B".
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
        // Keyed by purpose, so buttons differing only in their arguments share one waiting time.
        auto pressed = pressedAt_.find(purposeOf(seen.bindings));
        if (pressed != pressedAt_.end() && frame - pressed->second < kRepressFrames) continue;
        const int s = score(seen);
        // Starting from -1 rules out negative scores, and on a tie the earlier button wins.
        if (s > bestScore) {
            bestScore = s;
            best = std::move(seen);
        }
    }
    if (!best) return std::nullopt;
    const std::string purpose = purposeOf(best->bindings);
    // A refused press records nothing, so the next call may try again at once.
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
    // Far enough back to count as long ago, yet small enough that subtracting it from a frame
    // number does not overflow.
    lastPress_ = -1000000;
}

AutoplayButtons::Scorer byRoles(std::vector<ButtonRole> roles) {
    return [roles = std::move(roles)](const ButtonSeen& seen) {
        return std::find(roles.begin(), roles.end(), seen.rule.role) != roles.end() ? seen.rule.rank : -1;
    };
}

}  // namespace bc
