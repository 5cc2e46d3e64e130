/*
 * Finds what a parsed reference points at in the running game. A class reference goes through the
 * component's inspect() listing, where a FieldWalk picks the named field and fills a FieldTarget.
 * object() takes the resulting object, or one found by name or tag, and follows the child indices
 * from it. Failures detected along the way are thrown as RefError, so a FieldTarget is used only
 * after a successful walk.
 */
#include "driver/RefResolver.h"

#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

#include <optional>

namespace bc {

namespace {

// The flag tells two failures apart: true for something not there at the moment, such as an index
// past the end or a missing object, false for a reference that does not suit the class or field it
// names.
[[noreturn]] void absent(const std::string& message) { throw RefError(message, true); }
[[noreturn]] void invalid(const std::string& message) { throw RefError(message, false); }

nlohmann::json toJson(const FieldRef& ref) {
    return std::visit([](auto* p) { return nlohmann::json(*p); }, ref);
}

// Walks one step of a field path through a component's (or a record's)
// inspect() listing. The first field of the segment's name wins; the result is
// read while the listing runs, so nothing the listing hands out is kept.
class FieldWalk : public FieldVisitor {
public:
    // The path and the target are held by reference and must outlive the walk; at is the position
    // of the segment to match in this listing.
    FieldWalk(const std::vector<RefSegment>& path, std::size_t at, std::string prefix, FieldTarget& out)
        : path_(path), at_(at), prefix_(std::move(prefix)), out_(out) {}

    bool found() const { return found_; }

    void value(std::string_view name, FieldRef ref) override {
        if (!claim(name)) return;
        refuseIndex("a plain field");
        requireLast("a plain field");
        out_.kind = FieldTarget::Kind::Value;
        out_.value = toJson(ref);
    }

    void objects(std::string_view name, bool isArray, std::size_t count,
                 const std::function<GameObject*(std::size_t)>& at) override {
        if (!claim(name)) return;
        std::size_t i = element(isArray, count);
        requireLast("an object reference");
        out_.kind = FieldTarget::Kind::Object;
        // May be null; base() turns that into an error, while field() passes it on.
        out_.object = at(i);
    }

    void sprites(std::string_view name, bool isArray, std::size_t count,
                 const std::function<const Sprite*(std::size_t)>& at) override {
        if (!claim(name)) return;
        std::size_t i = element(isArray, count);
        requireLast("a sprite");
        const Sprite* sprite = at(i);
        out_.kind = FieldTarget::Kind::Sprite;
        // An unset sprite becomes an empty name, still with kind Sprite.
        out_.sprite = sprite ? sprite->name : std::string();
    }

    void nested(std::string_view name, std::size_t count,
                const std::function<void(std::size_t, FieldVisitor&)>& visit) override {
        if (!claim(name)) return;
        if (!segment().index) invalid(here() + " is an array of records: give an index, e.g. " + here() + "[0]");
        std::size_t i = element(true, count);
        std::string record = here() + "[" + std::to_string(i) + "]";
        if (last()) invalid(record + " is a record: name one of its fields, e.g. " + record + ".field");
        // The inner walk takes the next segment and writes to the same target. For
        // "Shop.items[2].price" the outer walk claims items, and the inner one looks for price
        // under the prefix "Shop.items[2]".
        FieldWalk inner(path_, at_ + 1, record, out_);
        visit(i, inner);
        // The outer walk already counts as found, so a missing inner field has to be reported here
        // or field() would return an unfilled target.
        if (!inner.found()) inner.unknown();
    }

    [[noreturn]] void unknown() const {
        invalid("unknown reference: " + here() + " (" + prefix_ + " has no field '" + segment().field + "')");
    }

private:
    const RefSegment& segment() const { return path_[at_]; }
    bool last() const { return at_ + 1 == path_.size(); }
    std::string here() const { return prefix_ + "." + segment().field; }

    bool claim(std::string_view name) {
        if (found_ || name != segment().field) return false;
        // Set before the callers check the field's shape, so later fields of the same name are
        // ignored.
        found_ = true;
        return true;
    }

    void refuseIndex(const char* what) const {
        if (segment().index) invalid(here() + " is " + what + ", not an array");
    }

    void requireLast(const char* what) const {
        if (last()) return;
        // The comparison is by text, so the hint depends on the exact wording objects() passes.
        std::string hint = std::string(what) == "an object reference" ? ": use REF/N for its children" : "";
        invalid(here() + " is " + what + ", not a record" + hint);
    }

    // The element a segment names: its index for an array, 0 for a scalar.
    std::size_t element(bool isArray, std::size_t count) const {
        if (!isArray) {
            if (segment().index) invalid(here() + " is not an array");
            return 0;
        }
        if (!segment().index) invalid(here() + " is an array: give an index, e.g. " + here() + "[0]");
        std::size_t i = *segment().index;
        // With 3 elements, 0 to 2 pass; an empty array refuses every index.
        if (i >= count)
            absent("index " + std::to_string(i) + " out of range for " + here() + " (size " + std::to_string(count) + ")");
        return i;
    }

    const std::vector<RefSegment>& path_;
    std::size_t at_;
    std::string prefix_;
    FieldTarget& out_;
    bool found_ = false;
};

}  // namespace

Component& RefResolver::component(const std::string& className, const std::string& refText) const {
    Component* c = engine_.findComponentByTypeName(className);
    if (!c) {
        const std::string& scene = engine_.scenes().currentScene();
        absent("unknown reference: " + refText + " (no " + className + " in " +
               (scene.empty() ? std::string("the game: no scene is loaded") : "the scene '" + scene + "'") + ")");
    }
    return *c;
}

FieldTarget RefResolver::field(const Ref& ref) const {
    // The path must not be empty, since the walk reads its first segment without a check.
    if (ref.kind != Ref::Kind::ClassField || ref.path.empty())
        invalid("expected a component field (Class.field), got " + ref.toString());
    Component& c = component(ref.className, ref.toString());
    FieldTarget out;
    FieldWalk walk(ref.path, 0, ref.className, out);
    FieldList inspector(walk);
    c.inspect(inspector);
    if (!walk.found()) walk.unknown();
    return out;
}

nlohmann::json RefResolver::plainField(const Ref& ref) const {
    // field() ignores child indices, so they are refused here rather than silently dropped.
    if (!ref.children.empty()) invalid(ref.toString() + " names an object, not a plain field");
    FieldTarget target = field(ref);
    if (target.kind == FieldTarget::Kind::Object)
        invalid(ref.toString() + " is an object reference, not a plain field");
    if (target.kind == FieldTarget::Kind::Sprite) invalid(ref.toString() + " is a sprite: use `sprite " + ref.toString() + "`");
    return target.value;
}

GameObject& RefResolver::base(const Ref& ref) const {
    switch (ref.kind) {
        case Ref::Kind::Name:
            if (GameObject* o = engine_.findAnyByName(ref.name)) return *o;
            // absent() does not return, so control cannot run on into the next case.
            absent("unknown reference: #" + ref.name + " (no object of that name)");
        case Ref::Kind::Tag:
            if (GameObject* o = engine_.findWithTag(ref.name)) return *o;
            absent("unknown reference: @" + ref.name + " (no active object with that tag)");
        case Ref::Kind::ClassField:
            break;
    }
    FieldTarget target = field(ref);
    // A copy without the child path, so messages name the field itself and not the object further
    // down.
    Ref fieldOnly = ref;
    fieldOnly.children.clear();
    if (target.kind != FieldTarget::Kind::Object)
        invalid(fieldOnly.toString() + " is " + (target.kind == FieldTarget::Kind::Sprite ? "a sprite" : "a plain field") +
                ", not an object reference");
    if (!target.object) absent("null reference: " + fieldOnly.toString() + " holds no object");
    return *target.object;
}

GameObject& RefResolver::childPath(GameObject& start, const Ref& ref) const {
    // Grows by one index per step, so for "#door/1/4" with no child 4 the message names "#door/1".
    Ref walked = ref;
    walked.children.clear();
    GameObject* at = &start;
    for (std::size_t index : ref.children) {
        // The range is checked as size_t before the index is cast to int.
        GameObject* next = index < static_cast<std::size_t>(at->childCount()) ? at->child(static_cast<int>(index)) : nullptr;
        if (!next)
            absent("no child " + std::to_string(index) + " of " + walked.toString() + " (it has " +
                   std::to_string(at->childCount()) + (at->childCount() == 1 ? " child)" : " children)"));
        walked.children.push_back(index);
        at = next;
    }
    return *at;
}

GameObject& RefResolver::object(const Ref& ref) const { return childPath(base(ref), ref); }

}  // namespace bc
