#pragma once
#include <cstddef>
#include <type_traits>

namespace bc {

// The run-time type of a component class: its name, its base and a dense
// index for the engine's per-type lists. Each type keeps the chain of its
// bases from Component (depth 0) down to itself, so "is this a T or derived
// from T" is one compare, with no RTTI.
class ComponentType {
public:
    static constexpr int kMaxDepth = 8;

    ComponentType(const char* name, const ComponentType* base);
    ComponentType(const ComponentType&) = delete;
    ComponentType& operator=(const ComponentType&) = delete;

    const char* name() const { return name_; }
    const ComponentType* base() const { return depth_ ? chain_[depth_ - 1] : nullptr; }
    int depth() const { return depth_; }
    std::size_t index() const { return index_; }
    // The base at the given depth (0: Component; depth(): this type).
    const ComponentType& ancestor(int depth) const { return *chain_[depth]; }
    bool isA(const ComponentType& type) const { return type.depth_ <= depth_ && chain_[type.depth_] == &type; }

    // How many types exist so far (indices are below this).
    static std::size_t count();

private:
    const char* name_;
    int depth_ = 0;
    std::size_t index_;
    const ComponentType* chain_[kMaxDepth] = {};
};

}  // namespace bc

// Declares the component type of a class derived from `Base` (put it in the
// class's public part). BC_COMPONENT also names the class for the driver
// (typeName()); BC_COMPONENT_TYPE is for a base class that keeps its base's
// name. A class without either still works: it shares the record of its
// nearest declared base, and lookups by it fall back to a slower cast.
#define BC_COMPONENT_TYPE(Class, Base)                                           \
    using BcSelf = Class;                                                        \
    static const ::bc::ComponentType& staticType() {                             \
        static const ::bc::ComponentType type(#Class, &Base::staticType());      \
        return type;                                                             \
    }
#define BC_COMPONENT(Class, Base)   \
    BC_COMPONENT_TYPE(Class, Base)  \
    const char* typeName() const override { return #Class; }

namespace bc {

// True when T declares its own component type (false for classes that are
// no components, such as the scripts' mix-ins).
template <class T>
concept DeclaresComponentType = requires { typename T::BcSelf; } && std::is_same_v<typename T::BcSelf, T>;
template <class T>
inline constexpr bool kDeclaresComponentType = DeclaresComponentType<std::remove_cv_t<T>>;

// The type an object of class T is attached with: its own when declared,
// else a record of its own under its nearest declared base.
template <class T>
const ComponentType& componentTypeOf() {
    if constexpr (kDeclaresComponentType<T>) {
        return T::staticType();
    } else {
        static const ComponentType type(T::BcSelf::staticType().name(), &T::BcSelf::staticType());
        return type;
    }
}

}  // namespace bc
