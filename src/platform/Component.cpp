/*
 * Forwards what components ask for through their object to the engine, which runs the hooks and
 * owns the sequences. A Behaviour checks its own flags and its object's activity first, so only
 * changes that matter now reach the engine.
 */
#include "platform/Component.h"

#include "platform/Engine.h"

namespace bc {

GameObject* objectOf(Component* component) { return component ? &component->gameObject() : nullptr; }
GameObject* objectOf(Transform* transform) { return transform ? &transform->gameObject() : nullptr; }

Transform& Component::transform() const { return object_->transform(); }
Engine& Component::engine() const { return object_->engine(); }

const OperationTable& Component::operations() const {
    static const OperationTable none;
    return none;
}

const Operation* findOperation(const OperationTable& table, std::string_view name) {
    for (const Operation& op : table)
        if (op.name == name) return &op;
    return nullptr;
}

void Component::changedUi() const {
    if (object_) object_->engine().touchUi();
}

void Behaviour::setEnabled(bool enabled) {
    if (enabled_ == enabled || isDestroyed()) return;
    enabled_ = enabled;
    changedUi();
    // The flag is stored even when no hook runs now: onHierarchyActivated reads enabled_ after a
    // build or when the object becomes active, and calls onEnable then.
    if (!gameObject().activeInHierarchy() || engine().isBuilding() || !hasAwoken()) return;
    if (enabled)
        engine().callEnable(*this);
    else
        engine().callDisable(*this);
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && !isDestroyed() && gameObject().activeInHierarchy();
}

std::uint64_t Behaviour::startSequence(Sequence sequence) {
    // An id of 0 means nothing was started. A component waiting for destruction is refused
    // silently, since its sequences have just been stopped.
    if (isDestroyed() || isPendingDestroy()) return 0;
    if (!gameObject().activeInHierarchy()) {
        engine().log().warning("Sequence couldn't be started because the object '" + gameObject().name() +
                               "' is inactive.");
        return 0;
    }
    return engine().sequences().start(*this, std::move(sequence));
}

void Behaviour::stopAllSequences() { engine().sequences().stopAll(this); }

void Behaviour::stopSequence(std::uint64_t id) { engine().sequences().stop(id); }

}  // namespace bc
