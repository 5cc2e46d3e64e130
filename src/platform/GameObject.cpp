/*
 * Holds the state changes of a scene object, and tells the engine about those its lookups, hooks
 * and UI depend on. Showing, hiding and re-parenting all end in refreshHierarchyActive(), which
 * carries the effective active state down the tree. Parent and child links are plain pointers kept
 * in step by setParent(); components are owned by their object.
 */
#include "platform/GameObject.h"

#include <algorithm>
#include <utility>

#include "platform/Engine.h"

namespace bc {

GameObject::GameObject(Engine& engine, std::string name, std::uint64_t id)
    : engine_(engine), id_(id), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::setName(std::string name) {
    // The engine gets the old value as an argument because the object already carries the new one
    // by then.
    std::string old = std::exchange(name_, std::move(name));
    engine_.renamed(*this, old, tag_);
}

void GameObject::setTag(std::string tag) {
    std::string old = std::exchange(tag_, std::move(tag));
    engine_.renamed(*this, name_, old);
}

void GameObject::setActive(bool active) {
    if (destroyed_ || activeSelf_ == active) return;
    activeSelf_ = active;
    bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
    refreshHierarchyActive(parentActive);
}

// An unchanged result ends the walk, since descendants depend on this object only through that
// result. Hiding a child below a hidden parent thus flips activeSelf_ but runs no hooks.
void GameObject::refreshHierarchyActive(bool parentActive) {
    bool now = parentActive && activeSelf_ && !destroyed_;
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    engine_.touchUi();
    if (now)
        engine_.onHierarchyActivated(*this);
    else
        engine_.onHierarchyDeactivated(*this);
    // Get the list before walking it: a hook may re-parent a child.
    std::vector<GameObject*> kids = children_;
    // A child that a hook moved away was refreshed by its own setParent(). The flag is read again
    // for each child because a hook may also have toggled this object.
    for (GameObject* c : kids)
        if (c->parent_ == this) c->refreshHierarchyActive(activeInHierarchy_);
}

void GameObject::setParent(GameObject* parent, bool keepWorldPose) {
    if (parent == parent_ || parent == this) return;
    for (GameObject* p = parent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    engine_.touchUi();
    // The world pose has to be read before parent_ changes, while the old parent still defines it.
    Vec3 worldPos = transform_.position();
    Quat worldRot = transform_.rotation();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (keepWorldPose) {
        transform_.setPosition(worldPos);
        transform_.setRotation(worldRot);
    } else {
        transform_.touch();
    }
    refreshHierarchyActive(parent_ ? parent_->activeInHierarchy_ : true);
}

GameObject* GameObject::child(int index) const {
    if (index < 0 || index >= static_cast<int>(children_.size())) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

// Searches direct children only; the first match in child order wins.
GameObject* GameObject::findChild(const std::string& name) const {
    for (GameObject* c : children_)
        if (c->name_ == name) return c;
    return nullptr;
}

int GameObject::siblingIndex() const {
    if (!parent_) return 0;
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

Component& GameObject::attach(std::unique_ptr<Component> component) {
    component->object_ = this;
    // Taken before the move empties the pointer.
    Component& ref = *component;
    components_.push_back(std::move(component));
    engine_.onAttached(ref);
    return ref;
}

void GameObject::destroy() { engine_.destroy(this); }

void GameObject::dontDestroyOnLoad() {
    GameObject* root = this;
    while (root->parent_) root = root->parent_;
    if (root != this)
        engine_.log().warning("dontDestroyOnLoad only works for root objects; keeping the root '" + root->name_ +
                              "' of '" + name_ + "'.");
    root->persistent_ = true;
}

}  // namespace bc
