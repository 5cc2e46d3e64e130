/*
 * Checks the text form of references alone, with no engine or scene, since nothing is looked up
 * here. parseRef gives either a Ref or an error text, requireRef gives the Ref or throws that
 * error, and toString writes a Ref back as text. The two helpers build the expected Ref by hand,
 * so that the parser's result can be compared with it as a whole.
 */
#include "driver/Ref.h"

#include "driver/CommandHandler.h"

#include <gtest/gtest.h>

namespace bc {
namespace {

// Sets only what a class reference uses and leaves `name` at its default. In a path segment, `{}`
// as the index means that no `[N]` was written, which is not the same as index 0.
Ref classField(std::string className, std::vector<RefSegment> path, std::vector<std::size_t> children = {}) {
    Ref ref;
    ref.kind = Ref::Kind::ClassField;
    ref.className = std::move(className);
    ref.path = std::move(path);
    ref.children = std::move(children);
    return ref;
}

// The counterpart for `#name` and `@tag`: the class name and the path stay empty.
Ref named(Ref::Kind kind, std::string name, std::vector<std::size_t> children = {}) {
    Ref ref;
    ref.kind = kind;
    ref.name = std::move(name);
    ref.children = std::move(children);
    return ref;
}

TEST(Ref, ParsesEveryFormOfReference) {
    struct Case {
        const char* text;
        Ref ref;
    };
    // `GameManager.levels[3]/0/0` becomes one segment, `levels` with index 3, and the child steps
    // 0 and 0. After `#` the name runs up to the first slash, so spaces, dots and brackets belong
    // to it.
    const Case cases[] = {
        {"GameManager.game_Success", classField("GameManager", {{"game_Success", {}}})},
        {"GameManager.woman1[0]", classField("GameManager", {{"woman1", 0}})},
        {"GameManager.timeLine[2].timeLine[1]", classField("GameManager", {{"timeLine", 2}, {"timeLine", 1}})},
        {"GameManager.levels[3]/0/0", classField("GameManager", {{"levels", 3}}, {0, 0})},
        {"mainmenu.soundImg[0]", classField("mainmenu", {{"soundImg", 0}})},
        {"A.b.c", classField("A", {{"b", {}}, {"c", {}}})},
        {"_x.y2[10]/12", classField("_x", {{"y2", 10}}, {12})},
        {"#Player", named(Ref::Kind::Name, "Player")},
        {"#Main Camera/1", named(Ref::Kind::Name, "Main Camera", {1})},
        {"#Panel (1).x", named(Ref::Kind::Name, "Panel (1).x")},  // names are free text
        {"@Respawn", named(Ref::Kind::Tag, "Respawn")},
        {"@Player/0/2", named(Ref::Kind::Tag, "Player", {0, 2})},
    };
    for (const Case& c : cases) {
        RefParse parsed = parseRef(c.text);
        // Stops the test before an empty result would be dereferenced on the next line.
        ASSERT_TRUE(parsed.ref) << c.text << ": " << parsed.error;
        EXPECT_EQ(*parsed.ref, c.ref) << c.text;
    }
}

TEST(Ref, WritesItselfBackInTheFormItWasParsedFrom) {
    for (const char* text : {"GameManager.timeLine[2].timeLine[1]", "GameManager.levels[3]/0/0", "#Main Camera/1", "@Tag"}) {
        EXPECT_EQ(requireRef(text).toString(), text);
    }
}

TEST(Ref, ExplainsWhatIsWrongWithABadReference) {
    struct Case {
        const char* text;
        const char* reason;
    };
    // A reason ends with the character where parsing stopped, or with "at the end" when the text
    // ran out: `levels[2` lacks its bracket at the end, while `levels[-1]` stops at the minus
    // sign. The index of twenty nines is all digits but exceeds what 64 bits can hold, so it has a
    // reason of its own.
    const Case cases[] = {
        {"", "empty reference"},
        {"GameManager", "expected Class.field, #name or @tag"},
        {"3D.x", "expected Class.field, #name or @tag at '3'"},
        {"GameManager.", "expected a field name at the end"},
        {"GameManager..x", "expected a field name at '.'"},
        {"GameManager.levels[", "expected an index (a number) at the end"},
        {"GameManager.levels[]", "expected an index (a number) at ']'"},
        {"GameManager.levels[-1]", "expected an index (a number) at '-'"},
        {"GameManager.levels[2", "expected ']' at the end"},
        {"GameManager.levels[1][2]", "unexpected text at '['"},
        {"GameManager.levels[99999999999999999999]", "an index is too large"},
        {"GameManager.levels/", "expected a child index (a number) at the end"},
        {"GameManager.levels/x", "expected a child index (a number) at 'x'"},
        {"GameManager.levels/1x", "unexpected text at 'x'"},
        {"GameManager.le-vels", "unexpected text at '-'"},
        {"#", "expected an object name after '#'"},
        {"#/0", "expected an object name after '#'"},
        {"@", "expected a tag after '@'"},
        {"#Player/", "expected a child index (a number) at the end"},
        {"#Canvas/Panel", "expected a child index (a number) at 'P'"},
    };
    for (const Case& c : cases) {
        RefParse parsed = parseRef(c.text);
        EXPECT_FALSE(parsed.ref) << c.text;
        EXPECT_EQ(parsed.error.rfind("bad reference: ", 0), 0u) << parsed.error;
        EXPECT_NE(parsed.error.find(c.reason), std::string::npos) << c.text << " -> " << parsed.error;
        // Searching for an empty string always succeeds, so the check that an error quotes its
        // reference would prove nothing for the empty one.
        if (*c.text != '\0') {
            EXPECT_NE(parsed.error.find(c.text), std::string::npos) << parsed.error;
        }
    }
}

TEST(Ref, RequireRefThrowsTheMessageAsACommandError) {
    try {
        requireRef("GameManager");
        FAIL() << "no exception";
    } catch (const CommandError& error) {
        EXPECT_STREQ(error.what(), "bad reference: GameManager: expected Class.field, #name or @tag");
    }
}

}  // namespace
}  // namespace bc
