#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ObjectHandle.h"
#include "platform/Operations.h"

namespace bc {

class Component;
class Engine;

// What a button, toggle, touch selection or timeline call runs: either a
// public operation of a scene component, found by name in its operations()
// table when the scene is built, or a plain function.
//
// The target component is remembered by its object's handle, so a binding
// whose target has been destroyed fails safe: invoke() writes a warning and
// runs nothing.
class OperationBinding {
public:
    // Binds to the operation `name` of `target`. An operation taking an int
    // gets `argument` when one is given, else the value passed to invoke().
    // Throws SceneBuildError naming the class and operation when the target
    // has no such operation, so a scene with a broken binding is refused.
    static OperationBinding toOperation(Component& target, std::string_view name,
                                        std::optional<int> argument = std::nullopt);
    // Binds to a function; the description is what the inspector shows.
    static OperationBinding toFunction(std::function<void(int)> action, std::string description);
    static OperationBinding toFunction(std::function<void()> action, std::string description);

    // "Class.Operation", "Class.Operation(3)" or the function's description.
    const std::string& description() const { return description_; }
    // The bound component, or nullptr for a function or a target gone.
    Component* target() const;

    // The descriptions of a list of bindings, comma-separated.
    static std::string describe(const std::vector<OperationBinding>& list);

    // Runs the bound call. False (with a warning line) when the target is
    // gone; an exception from the call is caught and logged as an error.
    bool invoke(int value = 0) const;

private:
    OperationBinding() = default;

    std::string description_;
    Engine* engine_ = nullptr;
    ObjectHandle targetObject_;
    Component* targetComponent_ = nullptr;
    Operation operation_;
    std::optional<int> argument_;
    std::function<void(int)> action_;
};

}  // namespace bc
