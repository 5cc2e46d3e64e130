#pragma once
#include "platform/ObjectHandle.h"

namespace bc {

class Component;
class ComponentType;
class Engine;

// A component a scene builder hands to a script, kept by its object's
// handle and its class: found again on each use (a constant-time handle
// and a look at the object's own components), so one destroyed since reads
// as null instead of dangling.
class ComponentRef {
public:
    ComponentRef() = default;
    explicit ComponentRef(const Component& component);

    // The first live component of that class on the object, or nullptr.
    Component* get(const Engine& engine) const;
    bool empty() const { return type_ == nullptr; }

private:
    ObjectHandle object_;
    const ComponentType* type_ = nullptr;
};

}  // namespace bc
