#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/Component.h"
#include "platform/Transform.h"

namespace bc {

class Component;
class Engine;

// A scene object: name, tag, layer, active flag, parent and ordered
// children, transform and components. Objects are created and destroyed
// through the Engine; destruction is deferred to the end of the frame, and
// the memory of a destroyed object lives on until the next scene load so a
// script holding a pointer to it reads isDestroyed() instead of garbage.
class GameObject {
public:
    GameObject(Engine& engine, std::string name, std::uint64_t id);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // Every object starts with this tag; it is the one tag not indexed.
    static constexpr const char* kDefaultTag = "Untagged";

    Engine& engine() const { return engine_; }
    std::uint64_t id() const { return id_; }

    const std::string& name() const { return name_; }
    void setName(std::string name);
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag);
    bool compareTag(const std::string& tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    // False when this object or any parent is inactive, or once destroyed.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Shows or hides the object. Awake/onEnable/onDisable of the components
    // below run at once; hiding stops their timed sequences.
    void setActive(bool active);

    GameObject* parent() const { return parent_; }
    // Re-parents the object; by default the world pose is kept.
    void setParent(GameObject* parent, bool keepWorldPose = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    // Child by number, or nullptr when out of range. Children marked for
    // destruction still count until the end of the frame.
    GameObject* child(int index) const;
    const std::vector<GameObject*>& children() const { return children_; }
    GameObject* findChild(const std::string& name) const;
    int siblingIndex() const;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    template <class T, class... Args>
    T& addComponent(Args&&... args);
    template <class T>
    T* getComponent() const;
    template <class T>
    std::vector<T*> getComponents() const;
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* getComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    void destroy();
    bool isPendingDestroy() const { return pendingDestroy_; }
    bool isDestroyed() const { return destroyed_; }
    // Keeps this root object (and everything under it) through scene loads.
    void dontDestroyOnLoad();
    bool survivesSceneLoad() const { return persistent_; }

private:
    friend class Engine;
    friend class Transform;
    Component& attach(std::unique_ptr<Component> component);
    void refreshHierarchyActive(bool parentActive);

    Engine& engine_;
    std::uint64_t id_;
    std::uint32_t slot_ = 0;        // in the engine's handle table
    std::uint32_t generation_ = 0;  // of that slot while this object holds it
    std::string name_;
    std::string tag_ = kDefaultTag;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool pendingDestroy_ = false;
    bool destroyed_ = false;
    bool persistent_ = false;
    bool everActive_ = false;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

// Shows or hides an object the scene may have left empty; the scripts'
// plain "show X" and "hide X" steps.
inline void show(GameObject* object, bool shown) {
    if (object) object->setActive(shown);
}

template <class T, class... Args>
T& GameObject::addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "addComponent needs a Component type");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    component->type_ = &componentTypeOf<T>();
    T& ref = *component;
    attach(std::move(component));
    return ref;
}

template <class T>
T* GameObject::getComponent() const {
    for (const auto& c : components_)
        if (!c->isDestroyed())
            if (T* t = componentCast<T>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (!c->isDestroyed())
            if (T* t = componentCast<T>(c.get())) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* own = getComponent<T>()) return own;
    for (GameObject* c : children_)
        if (T* found = c->getComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <class T>
T* GameObject::getComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (T* found = o->getComponent<T>()) return found;
    return nullptr;
}

}  // namespace bc

