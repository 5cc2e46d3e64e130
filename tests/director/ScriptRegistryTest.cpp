// The one registry of scene scripts: names are looked up exactly, and a
// name claimed twice is refused rather than silently shadowed.
#include <gtest/gtest.h>

#include <stdexcept>

#include "director/GameManager.h"
#include "director/ScriptRegistry.h"
#include "platform/Engine.h"

namespace {

// Checks the registry that maps a script's name to the factory attaching it, with Probe as an
// empty script to attach. A factory is added under a name and looked up again by it; the last test
// also calls it with an object, an enabled flag and a director.
class Probe : public bc::Behaviour {
public:
    BC_COMPONENT(Probe, bc::Behaviour)
};

ScriptRegistry::Factory probe() {
    return [](bc::GameObject& on, bool enabled, GameManager&) -> bc::Component& {
        auto& p = on.addComponent<Probe>();
        p.setEnabled(enabled);
        return p;
    };
}

TEST(ScriptRegistry, FindsOnlyTheExactName) {
    ScriptRegistry registry;
    registry.add("Woman", probe());
    EXPECT_NE(registry.find("Woman"), nullptr);
    // The misses cover a misspelling, another case, a trailing space, an empty name and a mere
    // prefix.
    for (const char* miss : {"Wooman", "woman", "Woman ", "", "Wom"}) EXPECT_EQ(registry.find(miss), nullptr) << miss;
}

TEST(ScriptRegistry, RefusesANameTwiceAndAnEmptyFactory) {
    ScriptRegistry registry;
    registry.add("Arrow", probe());
    EXPECT_THROW(registry.add("Arrow", probe()), std::logic_error);
    EXPECT_THROW(registry.add("Empty", {}), std::logic_error);
    // Both refused calls must leave no entry behind, so only the first "Arrow" is listed.
    EXPECT_EQ(registry.names(), std::vector<std::string>{"Arrow"});
}

TEST(ScriptRegistry, TheFactoryAttachesToTheObjectItIsGiven) {
    bc::Engine engine;
    ScriptRegistry registry;
    registry.add("Probe", probe());
    bc::GameObject& on = engine.createObject("on");
    GameManager& director = engine.createObject("director").addComponent<GameManager>();
    bc::Component& made = (*registry.find("Probe"))(on, false, director);
    EXPECT_EQ(&made.gameObject(), &on);
    EXPECT_EQ(on.getComponent<Probe>(), &made);
    EXPECT_FALSE(on.getComponent<Probe>()->enabled());
}

}  // namespace
