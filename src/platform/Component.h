#pragma once
#include <cstdint>
#include <string>

#include "platform/ComponentType.h"
#include "platform/FieldList.h"
#include "platform/Operations.h"
#include "platform/Sequence.h"

namespace bc {

class Collider;
class Engine;
class GameObject;
class Transform;

// Everything attached to a scene object. Created with
// GameObject::addComponent<T>(), destroyed (at the end of the frame) with
// Engine::destroy(component).
class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    using BcSelf = Component;
    static const ComponentType& staticType() {
        static const ComponentType type("Component", nullptr);
        return type;
    }
    // The class it was attached as (see ComponentType).
    const ComponentType& type() const { return *type_; }
    // True when this is a T or derived from T.
    template <class T>
    bool is() const;

    GameObject& gameObject() const { return *object_; }
    Transform& transform() const;
    Engine& engine() const;

    // The class name used by the driver (`GameManager.Level`).
    virtual const char* typeName() const { return "Component"; }
    // Lists the plain fields and references by name.
    virtual void inspect(FieldList&) {}
    // The public operations scene buttons and the driver can call.
    virtual const OperationTable& operations() const;

    bool isPendingDestroy() const { return pendingDestroy_; }
    bool isDestroyed() const { return destroyed_; }
    bool hasAwoken() const { return awoken_; }

protected:
    // Tells the engine that something the UI snapshot reads changed (a
    // layout, a fade, a lock), so the next look rebuilds it.
    void changedUi() const;

    // Runs once, when the component exists on an object active in the
    // hierarchy (after the scene builder has filled the fields).
    virtual void awake() {}
    virtual void onDestroy() {}

private:
    friend class Engine;
    friend class GameObject;
    GameObject* object_ = nullptr;
    const ComponentType* type_ = &staticType();
    std::uint64_t serial_ = 0;  // attach order, for the per-type lists
    bool awoken_ = false;
    bool pendingDestroy_ = false;
    bool destroyed_ = false;
};

// A component with an enabled flag and the frame hooks.
class Behaviour : public Component {
public:
    BC_COMPONENT_TYPE(Behaviour, Component)

    // Which of the per-frame hooks the engine must call; engine components
    // that need none leave the frame lists, which keeps big scenes cheap.
    enum Hook : unsigned {
        kStart = 1u << 0,
        kUpdate = 1u << 1,
        kFixedUpdate = 1u << 2,
        kLateUpdate = 1u << 3,
        kAllHooks = kStart | kUpdate | kFixedUpdate | kLateUpdate,
    };
    virtual unsigned hooks() const { return kAllHooks; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool hasStarted() const { return started_; }

    // Starts a timed sequence owned by this component (Sequence.h). Refused
    // with a warning when the object is inactive, like any hidden object
    // that cannot run sequences.
    std::uint64_t startSequence(Sequence sequence);
    void stopAllSequences();
    void stopSequence(std::uint64_t id);

    virtual void start() {}
    virtual void update() {}
    virtual void fixedUpdate() {}
    virtual void lateUpdate() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
    virtual void onCollisionEnter(Collider&) {}

private:
    friend class Engine;
    bool enabled_ = true;
    bool started_ = false;
    bool enabledCalled_ = false;  // onEnable ran and onDisable has not
};

template <class T>
bool Component::is() const {
    if constexpr (kDeclaresComponentType<T>)
        return type_->isA(T::staticType());
    else
        return dynamic_cast<const T*>(this) != nullptr;
}

// The component as a T, or nullptr when it is not one (the cast of the
// component types, no RTTI for declared types).
template <class T>
T* componentCast(Component* c) {
    if (!c) return nullptr;
    if constexpr (kDeclaresComponentType<T>)
        return c->type().isA(T::staticType()) ? static_cast<T*>(c) : nullptr;
    else
        return dynamic_cast<T*>(c);
}
template <class T>
const T* componentCast(const Component* c) {
    return componentCast<T>(const_cast<Component*>(c));
}

}  // namespace bc
