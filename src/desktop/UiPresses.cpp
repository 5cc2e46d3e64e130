/*
 * Turns pointer presses and releases into button clicks and taps on the world. A press remembers
 * its target, and the release queues a click or a tap only if it matches that press. Nothing is
 * acted on until deliver() empties both queues, clicks first.
 */
#include "desktop/UiPresses.h"


#include "platform/Reversed.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "platform/TouchSelection.h"
#include "platform/ui/UiDrawOrder.h"
#include "platform/ui/UiHitTest.h"

namespace bc::desktop {

UiPresses::Target UiPresses::hit(const Engine& engine, Vec2 point) const {
    const UiHit ui = uiHitAt(engine, point);
    if (ui.button) return {engine.handleOf(&ui.button->gameObject()), false, true};
    if (ui.toggle) return {engine.handleOf(&ui.toggle->gameObject()), true, true};
    // No object but marked as UI: the press does nothing itself, yet reaches neither the labels
    // beneath nor the world.
    if (ui.catcher) return {{}, false, true};
    // Then the labels drawn over the world, the last drawn on top.
    for (const WorldLabel& label : reversed(worldLabels_)) {
        if (!label.rect.contains(point)) continue;
        GameObject* object = engine.resolve(label.object);
        if (!object || object->isDestroyed()) continue;
        // A label without a pressable button lets the search go on to the labels drawn before it.
        for (Button* b : object->getComponents<Button>())
            if (b->isPressable()) return {engine.handleOf(object), false};
    }
    return {};
}

GameObject* UiPresses::pressableAt(const Engine& engine, Vec2 point) const {
    const Target target = hit(engine, point);
    return target.object.id == 0 ? nullptr : engine.resolve(target.object);
}

namespace {
// A finger that moved further than this between down and up dragged rather
// than tapped.
constexpr float kTapSlop = 12.0f;
}  // namespace

void UiPresses::pointerDown(const Engine& engine, Vec2 point) {
    pressed_ = hit(engine, point);
    worldDown_ = pressed_.object.id == 0 && !pressed_.onUi;
    worldDownAt_ = point;
}

void UiPresses::pointerUp(const Engine& engine, Vec2 point) {
    const Target up = hit(engine, point);
    // Releasing over another target cancels the click. The id test keeps two empty targets from
    // counting as a match.
    if (pressed_.object.id != 0 && up == pressed_) queued_.push_back(pressed_);
    // From (100, 100), a release at (107, 109) is about 11.4 away and taps; one at (108, 109) is
    // about 12.04 away and does not.
    if (worldDown_ && glm::length(point - worldDownAt_) <= kTapSlop && up.object.id == 0 && !up.onUi)
        worldTaps_.push_back(point);
    pressed_ = {};
    worldDown_ = false;
}

void UiPresses::deliver(Engine& engine, const std::function<void(const std::string&)>& heard) {
    std::vector<Target> clicks;
    // Swapped out first, so a press queued while a click runs waits for the next call instead of
    // changing the list being walked.
    clicks.swap(queued_);
    for (const Target& t : clicks) {
        GameObject* object = engine.resolve(t.object);
        // Resolved only now, because an earlier click in this loop may have removed the object.
        if (!object || object->isDestroyed()) continue;
        if (t.toggle) {
            if (Toggle* toggle = object->getComponent<Toggle>()) toggle->click();
        } else if (Button* button = object->getComponent<Button>()) {
            const std::string onClick = button->onClick();  // the click may destroy the button
            if (button->click() && heard) heard(onClick);
        }
    }
    std::vector<Vec2> taps;
    taps.swap(worldTaps_);
    for (Vec2 point : taps)
        if (TouchSelection* piece = TouchSelection::at(engine, point)) piece->select();
}

}  // namespace bc::desktop
