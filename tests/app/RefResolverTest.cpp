/*
 * Checks how written references such as `Class.field[1]/0`, `#Name` and `@Tag` are turned into
 * objects, plain values and sprites of a loaded scene, and which error a bad one gives. The
 * fixture gives each test its own engine with the Sandbox scene and one resolver on it, so a
 * change made to the scene shows in the next lookup and is gone in the next test. Object lookups
 * take the text itself, while field reads take a reference already parsed by requireRef. Errors
 * are compared by their whole text, so rewording a message means changing the tables here.
 */
#include "driver/RefResolver.h"

#include "content/SandboxPanel.h"
#include "content/SandboxScene.h"
#include "platform/Engine.h"

#include <gtest/gtest.h>

namespace bc {
namespace {

// A singleton of the kind the ad scripts keep: it survives scene loads and
// refers to an object of its own.
class Keeper : public Behaviour {
public:
    const char* typeName() const override { return "Keeper"; }
    // The names given here are what may follow `Keeper.` in a reference: `ref` offers an object
    // and `field` a plain value. The singleton test reads one of each.
    void inspect(FieldList& in) override {
        in.ref("banner", banner);
        in.field("count", count);
    }
    // A plain pointer to an object that the engine creates; it is null until a test sets it.
    GameObject* banner = nullptr;
    int count = 3;
};

class RefResolverTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerSandboxScene(engine);
        // A failed assertion in SetUp makes gtest skip the test body, so no test runs against an
        // engine without its scene.
        ASSERT_TRUE(engine.loadSceneNow("Sandbox"));
        engine.step();
    }

    // The error a reference gives; one with an empty message when it resolves.
    RefError errorOf(const std::string& text) {
        try {
            refs.object(text);
        } catch (const RefError& e) {
            return e;
        }
        // No case in the tables expects an empty message, so a bad reference that resolves after
        // all fails its comparison instead of passing unseen.
        return RefError("", false);
    }

    // Declared before the resolver because members are built in this order and the resolver is
    // constructed from the engine.
    Engine engine;
    RefResolver refs{engine};
};

TEST_F(RefResolverTest, ResolvesEveryReferenceForm) {
    struct Case {
        const char* ref;
        const char* object;
    };
    // Each `/N` steps to a child by its index, counted from 0. `#Items/2/0` goes from Items to its
    // third child, Item2, and from there to the first child, Item2Part0. An index in brackets
    // picks from a field's array instead, so `items[2]/1` ends at Item2Part1.
    const Case cases[] = {
        {"SandboxPanel.label", "Label"},                          // a component reference: its object
        {"SandboxPanel.hidden", "Hidden"},                        // an object reference, inactive
        {"SandboxPanel.audio", "SandboxPanel"},                   // a component on the panel's own object
        {"SandboxPanel.items[0]", "Item0"},
        {"SandboxPanel.items[2]", "Item2"},
        {"SandboxPanel.items[2]/1", "Item2Part1"},
        {"SandboxPanel.groups[1].members[0]", "Item2"},           // a nested record's array
        {"SandboxPanel.groups[0].members[1]/1", "Item1Part1"},
        {"#Hidden", "Hidden"},                                    // by name, also inactive
        {"#Hidden/0", "HiddenChild"},
        {"#Items/2/0", "Item2Part0"},
        {"@SandboxTag", "Beacon"},
    };
    for (const Case& c : cases) EXPECT_EQ(refs.object(c.ref).name(), c.object) << c.ref;
}

TEST_F(RefResolverTest, RefusesWithAMessageSayingWhatIsWrong) {
    struct Case {
        const char* ref;
        const char* message;
        bool absent;  // may resolve later, as the game runs
    };
    // The flag splits the errors in two. It is true where a change in the running scene could cure
    // the error: a missing object, a null field, or an index or child past the present count, as
    // with `items[7]` of 3. It is false where the reference does not fit the fields of the class,
    // as with `presses[1]` on a plain number. A message names the path only up to the step that
    // failed: `items[2]/0/0` fails at its last step, so it blames `items[2]/0`.
    const Case cases[] = {
        {"SandboxPanel.nope", "unknown reference: SandboxPanel.nope (SandboxPanel has no field 'nope')", false},
        {"Nobody.field", "unknown reference: Nobody.field (no Nobody in the scene 'Sandbox')", true},
        {"SandboxPanel.items[7]", "index 7 out of range for SandboxPanel.items (size 3)", true},
        {"SandboxPanel.items", "SandboxPanel.items is an array: give an index, e.g. SandboxPanel.items[0]", false},
        {"SandboxPanel.label[0]", "SandboxPanel.label is not an array", false},
        {"SandboxPanel.nothing", "null reference: SandboxPanel.nothing holds no object", true},
        {"SandboxPanel.nothing/0", "null reference: SandboxPanel.nothing holds no object", true},
        {"SandboxPanel.presses", "SandboxPanel.presses is a plain field, not an object reference", false},
        {"SandboxPanel.presses[1]", "SandboxPanel.presses is a plain field, not an array", false},
        {"SandboxPanel.presses.x", "SandboxPanel.presses is a plain field, not a record", false},
        {"SandboxPanel.icon", "SandboxPanel.icon is a sprite, not an object reference", false},
        {"SandboxPanel.label.text", "SandboxPanel.label is an object reference, not a record: use REF/N for its children", false},
        {"SandboxPanel.groups", "SandboxPanel.groups is an array of records: give an index, e.g. SandboxPanel.groups[0]", false},
        {"SandboxPanel.groups[0]", "SandboxPanel.groups[0] is a record: name one of its fields, e.g. SandboxPanel.groups[0].field", false},
        {"SandboxPanel.groups[5].members[0]", "index 5 out of range for SandboxPanel.groups (size 2)", true},
        {"SandboxPanel.groups[0].nope[0]", "unknown reference: SandboxPanel.groups[0].nope (SandboxPanel.groups[0] has no field 'nope')", false},
        {"SandboxPanel.groups[0].members[2]", "index 2 out of range for SandboxPanel.groups[0].members (size 2)", true},
        {"SandboxPanel.items[0]/5", "no child 5 of SandboxPanel.items[0] (it has 1 child)", true},
        {"SandboxPanel.items[2]/0/0", "no child 0 of SandboxPanel.items[2]/0 (it has 0 children)", true},
        {"#Nobody", "unknown reference: #Nobody (no object of that name)", true},
        {"@NoSuchTag", "unknown reference: @NoSuchTag (no active object with that tag)", true},
    };
    for (const Case& c : cases) {
        RefError e = errorOf(c.ref);
        EXPECT_EQ(std::string(e.what()), c.message) << c.ref;
        EXPECT_EQ(e.isAbsent(), c.absent) << c.ref;
    }
}

TEST_F(RefResolverTest, ATagNamesOnlyActiveObjectsANameAlsoInactiveOnes) {
    // Beacon is the only active holder of the tag, so switching it off leaves the tag with no
    // match, while its name still finds it.
    engine.findAnyByName("Beacon")->setActive(false);
    EXPECT_TRUE(errorOf("@SandboxTag").isAbsent());
    EXPECT_EQ(refs.object("#Beacon").name(), "Beacon");
    engine.findAnyByName("Hidden")->setTag("SandboxTag");
    // Hidden starts inactive, so the tag alone would not be enough. With Beacon still off, the
    // lookup has just one object to find.
    engine.findAnyByName("Hidden")->setActive(true);
    EXPECT_EQ(refs.object("@SandboxTag").name(), "Hidden");
}

TEST_F(RefResolverTest, FollowsAFieldAsItIsNow) {
    auto* panel = engine.findObjectOfType<SandboxPanel>();
    // The list shrinks from 3 items to 2, so index 2, valid in the loaded scene, is now one past
    // the end. The same resolver must notice this, and also the field `nothing` being filled
    // below.
    panel->items.pop_back();
    EXPECT_EQ(std::string(errorOf("SandboxPanel.items[2]").what()), "index 2 out of range for SandboxPanel.items (size 2)");
    panel->nothing = engine.findAnyByName("Beacon");
    EXPECT_EQ(refs.object("SandboxPanel.nothing").name(), "Beacon");
}

TEST_F(RefResolverTest, FindsASingletonThatSurvivesSceneLoads) {
    GameObject& root = engine.createObject("Mediation");
    Keeper& keeper = root.addComponent<Keeper>();
    // The banner is a child of the root, and only the root is marked to outlive the load. That
    // `Keeper.banner` still resolves afterwards shows the child was kept with it.
    keeper.banner = &engine.createObject("Banner", &root);
    root.dontDestroyOnLoad();
    ASSERT_TRUE(engine.loadSceneNow("Sandbox"));
    EXPECT_EQ(refs.object("Keeper.banner").name(), "Banner");
    EXPECT_EQ(refs.plainField(requireRef("Keeper.count")), 3);
}

TEST_F(RefResolverTest, NamesNoClassBeforeAnySceneIsLoaded) {
    // The fixture's engine already has a scene, so this case needs a fresh one. The message then
    // speaks of the game rather than of a scene by name.
    Engine empty;
    RefResolver none(empty);
    try {
        none.object("SandboxPanel.label");
        FAIL() << "resolved without a scene";
    } catch (const RefError& e) {
        EXPECT_STREQ(e.what(), "unknown reference: SandboxPanel.label (no SandboxPanel in the game: no scene is loaded)");
        EXPECT_TRUE(e.isAbsent());
    }
}

TEST_F(RefResolverTest, ReadsPlainFieldsAlsoOfNestedRecords) {
    struct Case {
        const char* ref;
        nlohmann::json value;
    };
    // A path may pass through an array of records: `groups[1].weight` takes the second record and
    // then its field, 7. The class may also be a platform component such as Text.
    const Case cases[] = {
        {"SandboxPanel.presses", 0},
        {"SandboxPanel.speed", 2.5},
        {"SandboxPanel.ready", true},
        {"SandboxPanel.title", "Sandbox"},
        {"SandboxPanel.groups[1].weight", 7},
        {"SandboxPanel.groups[0].label", "first"},
        {"Text.text", "Ready"},  // the first label of the scene
    };
    for (const Case& c : cases) EXPECT_EQ(refs.plainField(requireRef(c.ref)), c.value) << c.ref;
}

TEST_F(RefResolverTest, RefusesToReadAnythingButAPlainFieldAsAField) {
    struct Case {
        const char* ref;
        const char* message;
    };
    // These references are all well formed, so requireRef accepts them and it is plainField that
    // refuses, by the kind of thing each one names.
    const Case cases[] = {
        {"SandboxPanel.label", "SandboxPanel.label is an object reference, not a plain field"},
        {"SandboxPanel.icons[1]", "SandboxPanel.icons[1] is a sprite: use `sprite SandboxPanel.icons[1]`"},
        {"SandboxPanel.items[0]/0", "SandboxPanel.items[0]/0 names an object, not a plain field"},
        {"#Label", "expected a component field (Class.field), got #Label"},
        {"SandboxPanel.groups[0].weight[0]", "SandboxPanel.groups[0].weight is a plain field, not an array"},
    };
    for (const Case& c : cases) {
        try {
            refs.plainField(requireRef(c.ref));
            // ADD_FAILURE, unlike FAIL, does not leave the function, so the remaining cases are
            // still tried.
            ADD_FAILURE() << c.ref << " was read";
        } catch (const RefError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST_F(RefResolverTest, ReadsSpriteFields) {
    // A sprite field yields the sprite's name; plainField refuses such a field.
    EXPECT_EQ(refs.field(requireRef("SandboxPanel.icon")).sprite, "star");
    FieldTarget second = refs.field(requireRef("SandboxPanel.icons[1]"));
    EXPECT_EQ(second.kind, FieldTarget::Kind::Sprite);
    EXPECT_EQ(second.sprite, "soundOff");
}

}  // namespace
}  // namespace bc
