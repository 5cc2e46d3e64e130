#pragma once
#include "driver/CommandHandler.h"
#include "driver/Ref.h"

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace bc {

class Component;
class Engine;
class GameObject;

// A reference that cannot be resolved. `isAbsent()` tells a reference that
// names nothing right now — a null field, no object of that name or tag, no
// such child, an index past the end, no component of that class in the scene —
// from one that can never resolve (a field the class does not have, an index
// on a plain field): the first kind may resolve a few frames later, which is
// what `until` waits for.
class RefError : public CommandError {
public:
    RefError(const std::string& message, bool absent) : CommandError(message), absent_(absent) {}
    bool isAbsent() const noexcept { return absent_; }

private:
    bool absent_;
};

// What a component field path (`Class.field[i].sub[j]`) leads to, read at the
// moment of resolution.
struct FieldTarget {
    enum class Kind {
        Value,   // a plain field: `value` holds it (int, float, bool or string)
        Object,  // an object reference: `object` (null when the field holds none)
        Sprite,  // a sprite field: `sprite` holds its name
    };

    Kind kind = Kind::Value;
    nlohmann::json value;
    GameObject* object = nullptr;
    std::string sprite;
};

// Resolves driver references against the engine's current objects:
//   Class.field...  the first component whose typeName() is Class (scene
//                   objects and survivors such as the ad singletons, inactive
//                   ones included), then its inspect() fields
//   #name           the first object with that name, inactive ones included
//   @tag            the first object with that tag that is active in the hierarchy
//   REF/a/b         child b of child a
// Every failure throws RefError with a message for the `!` line.
class RefResolver {
public:
    explicit RefResolver(Engine& engine) : engine_(engine) {}

    // The object a reference names; never null.
    GameObject& object(const Ref& ref) const;
    GameObject& object(std::string_view text) const { return object(requireRef(text)); }

    // The first component of that class; `refText` is the reference being
    // resolved, for the message when there is none.
    Component& component(const std::string& className, const std::string& refText) const;

    // Follows a `Class.field...` reference (without a child path) to its field.
    FieldTarget field(const Ref& ref) const;

    // The value of a plain field (int, float, bool, string), also of a nested
    // record (`Class.list[1].weight`).
    nlohmann::json plainField(const Ref& ref) const;

private:
    GameObject& base(const Ref& ref) const;
    GameObject& childPath(GameObject& start, const Ref& ref) const;

    Engine& engine_;
};

}  // namespace bc
