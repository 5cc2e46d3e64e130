/*
 * Keeps one button or toggle focused so the UI can be worked without a pointer. The candidates are
 * worked out afresh from the engine's draw order on each query, and between calls only a handle
 * and a visible flag are kept, so a focused object that has vanished or been covered simply stops
 * matching. Moving picks the best-scoring candidate in a direction, following repairs a lost
 * focus, and pressing acts only on what is currently shown.
 */
#include "desktop/UiFocus.h"

#include <cmath>
#include <limits>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiDrawOrder.h"
#include "platform/ui/UiHitTest.h"

namespace bc::desktop {
namespace {

Vec2 centreOf(const ScreenRect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

// How far a candidate lies along `direction` from `from`, with a sideways
// miss counted double; none when it does not lie that way.
float distanceThatWay(Vec2 from, Vec2 to, Vec2 direction) {
    // With direction (1, 0), a centre 100 to the right and 30 down has along 100 and aside 30, so
    // it scores 160 and beats one straight ahead at 170.
    const Vec2 d = to - from;
    const float along = glm::dot(d, direction);
    // Infinity never beats the best distance in move(), so centres behind, or level to within one
    // unit, are ruled out.
    if (along <= 1) return std::numeric_limits<float>::infinity();
    const float aside = std::abs(d.x * direction.y - d.y * direction.x);
    if (aside > along * 2) return std::numeric_limits<float>::infinity();
    return along + 2 * aside;
}

}  // namespace

std::vector<UiFocus::Candidate> UiFocus::candidates(const Engine& engine) {
    std::vector<Candidate> out;
    const std::vector<UiElement> order = uiDrawOrder(engine);
    for (const UiElement& e : order) {
        if (!e.canvas || e.canvas->renderMode() != Canvas::RenderMode::ScreenSpace || !e.interactable) continue;
        const Button* button = e.object->getComponent<Button>();
        const Toggle* toggle = e.object->getComponent<Toggle>();
        const bool pressable = (button && button->enabled() && button->isPressable()) ||
                               (toggle && toggle->enabled() && toggle->isPressable());
        if (!pressable) continue;
        // Only what a finger at its middle would press: nothing covers it.
        const UiHit hit = uiHitAt(order, centreOf(e.rect));
        const GameObject* reached = hit.button ? &hit.button->gameObject() : hit.toggle ? &hit.toggle->gameObject() : nullptr;
        // A covered button would hit something else at its centre, so comparing objects drops it.
        if (reached == e.object) out.push_back({e.object, e.rect});
    }
    return out;
}

const GameObject* UiFocus::shown(const Engine& engine) const {
    if (!visible_) return nullptr;
    const GameObject* object = engine.resolve(focused_);
    if (!object) return nullptr;
    for (const Candidate& c : candidates(engine))
        if (c.object == object) return object;
    return nullptr;
}

void UiFocus::move(const Engine& engine, Vec2 direction) {
    const std::vector<Candidate> all = candidates(engine);
    if (all.empty()) return;
    const GameObject* current = engine.resolve(focused_);
    const Candidate* at = nullptr;
    for (const Candidate& c : all)
        if (c.object == current) at = &c;
    // A hidden focus that is still a candidate reappears where it was, without moving. A lost one
    // restarts at the end of the draw order.
    if (!at || !visible_) {
        // The first push shows the focus: on the last-drawn (topmost) button.
        visible_ = true;
        if (!at) focused_ = engine.handleOf(all.back().object);
        return;
    }
    // Normalizing a zero vector would give NaN. The check comes after the reveal, so even a zero
    // push can show the focus.
    if (glm::length(direction) < 1e-6f) return;
    const Candidate* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const Candidate& c : all) {
        if (&c == at) continue;
        const float d = distanceThatWay(centreOf(at->rect), centreOf(c.rect), glm::normalize(direction));
        // Strictly less, so the earlier drawn wins a tie, and with nothing that way the focus
        // stays put.
        if (d < bestDistance) {
            bestDistance = d;
            best = &c;
        }
    }
    if (best) focused_ = engine.handleOf(best->object);
}

void UiFocus::follow(const Engine& engine) {
    // A hidden focus is left alone, so this never makes it appear.
    if (!visible_ || shown(engine)) return;
    const std::vector<Candidate> all = candidates(engine);
    if (!all.empty()) focused_ = engine.handleOf(all.back().object);
}

bool UiFocus::press(Engine& engine) {
    GameObject* object = const_cast<GameObject*>(shown(engine));
    if (!object) return false;
    if (Button* b = object->getComponent<Button>(); b && b->isPressable()) return b->click();
    if (Toggle* t = object->getComponent<Toggle>(); t && t->isPressable()) return t->click();
    return false;
}

}  // namespace bc::desktop
