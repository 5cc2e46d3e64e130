#include "platform/TouchSelection.h"

#include "platform/GameObject.h"

namespace bc {

void TouchSelection::inspect(Inspector& in) { in.field("onSelect", onSelect_); }

void TouchSelection::bind(Component& target, std::string_view operation, std::optional<int> argument) {
    bindings_.push_back(OperationBinding::toOperation(target, operation, argument));
    describe();
}

void TouchSelection::bind(std::function<void()> action, std::string description) {
    bindings_.push_back(OperationBinding::toFunction(std::move(action), std::move(description)));
    describe();
}

void TouchSelection::clearBindings() {
    bindings_.clear();
    describe();
}

void TouchSelection::describe() { onSelect_ = OperationBinding::describe(bindings_); }

bool TouchSelection::isSelectable() const { return !bindings_.empty() && isActiveAndEnabled(); }

bool TouchSelection::select() {
    if (!isSelectable()) return false;
    const std::vector<OperationBinding> run = bindings_;
    for (const OperationBinding& b : run) b.invoke();
    return true;
}

}  // namespace bc
