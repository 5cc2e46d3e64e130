#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bc {

// One step of a component-field path: a field, optionally indexed (`levels[3]`).
struct RefSegment {
    std::string field;
    std::optional<std::size_t> index;

    bool operator==(const RefSegment&) const = default;
};

// A parsed driver reference, not yet resolved against a scene:
//   Class.field, Class.field[i], Class.field[i].sub[j]   kind ClassField
//   #name                                                  kind Name
//   @tag                                                   kind Tag
// each optionally followed by a child path `/a/b` (child b of child a).
// Class and field names are identifiers ([A-Za-z_][A-Za-z0-9_]*); a name or a
// tag is any non-empty text without '/' (the tokenizer's quotes allow blanks).
// The same form names an operation (`call GameManager.Restart`: a one-segment
// path) or a plain field (`field GameManager.set_time`).
struct Ref {
    enum class Kind {
        ClassField,  // className and path are set
        Name,        // name is the object's name
        Tag,         // name is the tag
    };

    Kind kind = Kind::ClassField;
    std::string className;
    std::vector<RefSegment> path;       // at least one segment for ClassField
    std::string name;
    std::vector<std::size_t> children;  // child indices after '/', outermost first

    bool operator==(const Ref&) const = default;

    // The reference written back in its canonical form, for messages.
    std::string toString() const;
};

// The result of parseRef(): a reference, or an error message of the form
// "bad reference: TEXT: REASON".
struct RefParse {
    std::optional<Ref> ref;
    std::string error;
};

RefParse parseRef(std::string_view text);

// parseRef() for command handlers: throws CommandError with the message when
// the text is not a reference.
Ref requireRef(std::string_view text);

}  // namespace bc
