#pragma once
// Field inspection: a component lists its plain fields and references by
// name, for the driver's `field` command, the reference paths of the driver
// (`GameManager.levels[2]/0`) and the desktop inspector.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/ui/Sprite.h"

namespace bc {

class GameObject;
class Component;
class Transform;
GameObject* objectOf(Component* component);
GameObject* objectOf(Transform* transform);

using FieldRef = std::variant<int*, float*, bool*, std::string*, double*>;

class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;
    virtual void value(std::string_view name, FieldRef ref) = 0;
    // A reference (scalar) or an array of references to scene objects; a
    // component reference is seen as the object that carries it.
    virtual void objects(std::string_view name, bool isArray, std::size_t count,
                         const std::function<GameObject*(std::size_t)>& at) = 0;
    virtual void sprites(std::string_view name, bool isArray, std::size_t count,
                         const std::function<const Sprite*(std::size_t)>& at) = 0;
    // An array of plain records, each listing its own fields.
    virtual void nested(std::string_view name, std::size_t count,
                        const std::function<void(std::size_t, FieldVisitor&)>& visit) = 0;
};

// The helper the components write their inspect() with.
class FieldList {
public:
    explicit FieldList(FieldVisitor& visitor) : v_(visitor) {}

    void field(std::string_view name, int& x) { v_.value(name, &x); }
    void field(std::string_view name, float& x) { v_.value(name, &x); }
    void field(std::string_view name, bool& x) { v_.value(name, &x); }
    void field(std::string_view name, std::string& x) { v_.value(name, &x); }
    void field(std::string_view name, double& x) { v_.value(name, &x); }

    template <class T>
    void ref(std::string_view name, T* const& p) {
        v_.objects(name, false, 1, [&p](std::size_t) { return toObject(p); });
    }
    template <class T>
    void refs(std::string_view name, const std::vector<T*>& list) {
        v_.objects(name, true, list.size(), [&list](std::size_t i) { return toObject(list[i]); });
    }
    void sprite(std::string_view name, const Sprite& s) {
        v_.sprites(name, false, 1, [&s](std::size_t) { return &s; });
    }
    void sprites(std::string_view name, const std::vector<Sprite>& list) {
        v_.sprites(name, true, list.size(), [&list](std::size_t i) { return &list[i]; });
    }
    template <class Record, class Fn>
    void nested(std::string_view name, std::vector<Record>& list, Fn fn) {
        v_.nested(name, list.size(), [&list, fn](std::size_t i, FieldVisitor& inner) {
            FieldList in(inner);
            fn(in, list[i]);
        });
    }

private:
    template <class T>
    static GameObject* toObject(T* p) {
        if constexpr (std::is_same_v<std::remove_cv_t<T>, GameObject>)
            return const_cast<GameObject*>(p);
        else if constexpr (std::is_same_v<std::remove_cv_t<T>, Transform>)
            return p ? objectOf(const_cast<Transform*>(p)) : nullptr;
        else
            return p ? objectOf(const_cast<Component*>(static_cast<const Component*>(p))) : nullptr;
    }
    FieldVisitor& v_;
};

}  // namespace bc
