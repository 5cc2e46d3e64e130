/*
 * Flips a switch and tells its listeners. A click that passes isPressable goes through setIsOn,
 * which runs the bindings, and each change to the list of bindings also renews its description.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/GameObject.h"

namespace bc {

void Toggle::inspect(FieldList& in) {
    in.field("isOn", isOn_);
    in.field("interactable", interactable_);
    in.field("onValueChanged", onValueChanged_);
}

void Toggle::setIsOn(bool on) {
    // Setting the same value again runs nothing, so an action that repeats the value it was given
    // does not loop.
    if (isOn_ == on) return;
    isOn_ = on;
    // Runs a copy, because an action may bind or clear on this same toggle and so change the list
    // during the walk.
    const std::vector<OperationBinding> run = bindings_;
    for (const OperationBinding& b : run) b.invoke(on ? 1 : 0);
}

void Toggle::bind(Component& target, std::string_view operation) {
    bindings_.push_back(OperationBinding::toOperation(target, operation));
    describe();
}

void Toggle::bind(std::function<void(bool)> action, std::string description) {
    bindings_.push_back(OperationBinding::toFunction(
        std::function<void(int)>([action = std::move(action)](int v) { action(v != 0); }), std::move(description)));
    describe();
}

void Toggle::clearBindings() {
    bindings_.clear();
    describe();
}

void Toggle::describe() { onValueChanged_ = OperationBinding::describe(bindings_); }

bool Toggle::isPressable() const {
    return interactable_ && enabled() && !isDestroyed() && !isPendingDestroy() && Canvas::isShown(gameObject()) &&
           CanvasGroup::allowsInteraction(gameObject());
}

bool Toggle::click() {
    if (!isPressable()) return false;
    setIsOn(!isOn_);
    return true;
}

}  // namespace bc
