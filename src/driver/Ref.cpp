/*
 * Parses the text of a driver reference into a Ref and writes one back as text. parseRef looks at
 * the first character to choose between the name or tag form and the class form, then both hand
 * over to the child path reader, which also insists that nothing is left. The scanner carries the
 * position and the failure reason through these steps; a chain stops at its first false, and a
 * partly filled Ref is then dropped.
 */
#include "driver/Ref.h"

#include "driver/CommandHandler.h"

#include <charconv>
#include "driver/Utf8.h"

namespace bc {

namespace {

// Indices above this are certainly typos; refusing them keeps size_t
// arithmetic in the resolver free of overflow.
constexpr std::size_t maxIndex = 1u << 30;

bool isIdentifierStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool isIdentifierChar(char c) { return isIdentifierStart(c) || (c >= '0' && c <= '9'); }

// A cursor over the reference text; every reader returns false and records a
// reason on the first malformed part.
class RefScanner {
public:
    // Keeps only a view, so the text must outlive the scanner.
    explicit RefScanner(std::string_view text) : text_(text) {}

    bool atEnd() const { return at_ == text_.size(); }
    bool peek(char c) const { return !atEnd() && text_[at_] == c; }
    const std::string& reason() const { return reason_; }

    // Returns false so that a reader can record the reason and give up in one statement.
    bool fail(std::string reason) {
        reason_ = std::move(reason);
        return false;
    }

    bool identifier(std::string& out, const char* what) {
        std::size_t start = at_;
        if (atEnd() || !isIdentifierStart(text_[at_])) return fail(std::string("expected ") + what + here());
        while (!atEnd() && isIdentifierChar(text_[at_])) ++at_;
        out = std::string(text_.substr(start, at_ - start));
        return true;
    }

    bool number(std::size_t& out, const char* what) {
        std::size_t start = at_;
        while (!atEnd() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
        if (start == at_) return fail(std::string("expected ") + what + " (a number)" + here());
        auto result = std::from_chars(text_.data() + start, text_.data() + at_, out);
        // Digits too many for size_t make from_chars report an error, and a value that fits must
        // still be at most 1073741824.
        if (result.ec != std::errc() || out > maxIndex) return fail(std::string(what) + " is too large");
        return true;
    }

    bool expect(char c) {
        if (!peek(c)) return fail(std::string("expected '") + c + "'" + here());
        ++at_;
        return true;
    }

    // Everything up to the next '/' (or the end).
    std::string_view untilSlash() {
        std::size_t start = at_;
        while (!atEnd() && text_[at_] != '/') ++at_;
        return text_.substr(start, at_ - start);
    }

    std::string here() const {
        if (atEnd()) return " at the end";
        // The whole character, not one byte of it (an invalid byte becomes
        // U+FFFD when the answer line is written).
        const std::size_t length = utf8CharLength(text_, at_);
        // A length of 0 still shows one byte, so the quotes are never empty.
        return " at '" + std::string(text_.substr(at_, length == 0 ? 1 : length)) + "'";
    }

private:
    std::string_view text_;
    std::size_t at_ = 0;
    std::string reason_;
};

bool readSegment(RefScanner& scan, std::vector<RefSegment>& path) {
    RefSegment segment;
    if (!scan.identifier(segment.field, "a field name")) return false;
    if (scan.peek('[')) {
        std::size_t index = 0;
        if (!scan.expect('[') || !scan.number(index, "an index") || !scan.expect(']')) return false;
        segment.index = index;
    }
    path.push_back(std::move(segment));
    return true;
}

bool readClassField(RefScanner& scan, Ref& ref) {
    if (!scan.identifier(ref.className, "Class.field, #name or @tag")) return false;
    // A class name alone is refused, which keeps the promise of at least one path segment.
    if (!scan.peek('.')) return scan.fail("expected Class.field, #name or @tag");
    while (scan.peek('.')) {
        if (!scan.expect('.') || !readSegment(scan, ref.path)) return false;
    }
    return true;
}

bool readNamed(RefScanner& scan, Ref& ref, char sigil) {
    // The result can be ignored because parseRef has already seen this character in front.
    scan.expect(sigil);
    ref.kind = sigil == '#' ? Ref::Kind::Name : Ref::Kind::Tag;
    // Takes everything up to the slash, so dots and brackets are part of the name: "#a.b[1]/2" is
    // the object "a.b[1]" and child 2.
    ref.name = std::string(scan.untilSlash());
    if (ref.name.empty()) return scan.fail(sigil == '#' ? "expected an object name after '#'" : "expected a tag after '@'");
    return true;
}

bool readChildren(RefScanner& scan, Ref& ref) {
    while (scan.peek('/')) {
        std::size_t child = 0;
        // Each slash must be followed by digits, so a trailing "/" fails.
        if (!scan.expect('/') || !scan.number(child, "a child index")) return false;
        ref.children.push_back(child);
    }
    if (!scan.atEnd()) return scan.fail("unexpected text" + scan.here());
    return true;
}

}  // namespace

std::string Ref::toString() const {
    std::string text;
    if (kind == Kind::ClassField) {
        text = className;
        for (const auto& segment : path) {
            text += '.' + segment.field;
            // The index is written as a plain number, so "A.b[03]" comes back as "A.b[3]".
            if (segment.index) text += '[' + std::to_string(*segment.index) + ']';
        }
    } else {
        text = (kind == Kind::Name ? "#" : "@") + name;
    }
    for (std::size_t child : children) text += '/' + std::to_string(child);
    return text;
}

RefParse parseRef(std::string_view text) {
    RefScanner scan(text);
    Ref ref;
    bool ok = false;
    // Tested first because front() on an empty view is undefined.
    if (text.empty()) {
        scan.fail("empty reference");
    } else if (text.front() == '#' || text.front() == '@') {
        ok = readNamed(scan, ref, text.front()) && readChildren(scan, ref);
    } else {
        // For "Shop.items[2].icon/1" this gives class Shop, the segments items with index 2 and
        // icon without one, and the child list {1}.
        ok = readClassField(scan, ref) && readChildren(scan, ref);
    }
    if (ok) return RefParse{std::move(ref), {}};
    std::string shown = text.empty() ? std::string() : std::string(text) + ": ";
    return RefParse{std::nullopt, "bad reference: " + shown + scan.reason()};
}

Ref requireRef(std::string_view text) {
    RefParse parsed = parseRef(text);
    if (!parsed.ref) throw CommandError(parsed.error);
    return std::move(*parsed.ref);
}

}  // namespace bc
