/*
 * Runs a button's stored bindings on a click, provided the button can be pressed at that moment.
 * Binding and clearing both rebuild the cached onClick_ text, which inspect() exposes in place of
 * the bindings themselves.
 */
#include "platform/ui/Button.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/GameObject.h"

namespace bc {

void Button::inspect(FieldList& in) {
    in.field("interactable", interactable_);
    in.field("onClick", onClick_);
}

void Button::bind(Component& target, std::string_view operation, std::optional<int> argument) {
    bindings_.push_back(OperationBinding::toOperation(target, operation, argument));
    describe();
}

void Button::bind(std::function<void()> action, std::string description) {
    bindings_.push_back(OperationBinding::toFunction(std::move(action), std::move(description)));
    describe();
}

void Button::clearBindings() {
    bindings_.clear();
    describe();
}

void Button::describe() { onClick_ = OperationBinding::describe(bindings_); }

// The button's own state is tested first, so the walks up the parents run only when it passes.
bool Button::isPressable() const {
    return isBound() && interactable_ && enabled() && !isDestroyed() && !isPendingDestroy() && Canvas::isShown(gameObject()) &&
           CanvasGroup::allowsInteraction(gameObject());
}

bool Button::click() {
    if (!isPressable()) return false;
    // A binding may rebind or destroy this button; run from a copy.
    const std::vector<OperationBinding> run = bindings_;
    // Bindings added by one of these calls first run on the next click.
    for (const OperationBinding& b : run) b.invoke();
    return true;
}

}  // namespace bc
