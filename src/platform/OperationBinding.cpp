/*
 * Binds a call by name or as a plain function, and later runs it through one entry point.
 * Component bindings keep the engine, an object handle and a copy of the operation, while function
 * bindings fill only the action and description. Each invocation looks the target up afresh, so
 * nothing relies on a check made earlier.
 */
#include "platform/OperationBinding.h"

#include <algorithm>
#include <exception>

#include "platform/Engine.h"

namespace bc {

OperationBinding OperationBinding::toOperation(Component& target, std::string_view name, std::optional<int> argument) {
    const Operation* op = findOperation(target.operations(), name);
    if (!op)
        throw SceneBuildError(std::string("'") + target.gameObject().name() + "': " + target.typeName() +
                              " has no operation '" + std::string(name) + "'");
    OperationBinding b;
    b.description_ = std::string(target.typeName()) + "." + op->name;
    // With argument 3 the text ends in "(3)"; an argument given to an operation that takes no int
    // is left out of it.
    if (op->takesInt && argument) b.description_ += "(" + std::to_string(*argument) + ")";
    b.engine_ = &target.engine();
    b.targetObject_ = target.engine().handleOf(&target.gameObject());
    b.targetComponent_ = &target;
    b.operation_ = *op;
    b.argument_ = argument;
    return b;
}

OperationBinding OperationBinding::toFunction(std::function<void(int)> action, std::string description) {
    OperationBinding b;
    b.description_ = std::move(description);
    b.action_ = std::move(action);
    return b;
}

OperationBinding OperationBinding::toFunction(std::function<void()> action, std::string description) {
    return toFunction([action = std::move(action)](int) { action(); }, std::move(description));
}

std::string OperationBinding::describe(const std::vector<OperationBinding>& list) {
    std::string out;
    for (const OperationBinding& b : list) out += (out.empty() ? "" : ", ") + b.description();
    return out;
}

// The component pointer is only followed once its object is found alive and
// still lists it, so a binding outliving its target never touches freed
// memory.
Component* OperationBinding::target() const {
    // Function bindings have no engine, so they end here with no target.
    if (!engine_) return nullptr;
    GameObject* object = engine_->resolve(targetObject_);
    if (!object || object->isDestroyed()) return nullptr;
    const auto& list = object->components();
    // Only addresses are compared here; the stored pointer is not dereferenced until a match shows
    // that the object still owns it.
    bool listed = std::any_of(list.begin(), list.end(), [&](const auto& c) { return c.get() == targetComponent_; });
    return listed && !targetComponent_->isDestroyed() ? targetComponent_ : nullptr;
}

bool OperationBinding::invoke(int value) const {
    if (action_) {
        action_(value);
        return true;
    }
    Component* t = target();
    if (!t) {
        if (engine_) engine_->log().warning("The target of '" + description_ + "' has been destroyed.");
        return false;
    }
    try {
        // A bound argument wins over the caller's value: bound to 3, invoke(7) passes 3; with none
        // bound it passes 7.
        operation_.invoke(*t, argument_.value_or(value));
    } catch (const std::exception& e) {
        engine_->log().error(description_ + " failed: " + e.what());
    }
    // True here means the target was found, even if the operation threw.
    return true;
}

}  // namespace bc
