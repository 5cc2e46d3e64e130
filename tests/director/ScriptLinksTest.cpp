// The director's switches by class name: a hit switches the script, a miss
// (a misspelt name, a scene without the script) is an error line.
#include <gtest/gtest.h>

#include "director/ScriptLinks.h"
#include "platform/Engine.h"

namespace director_test {
namespace {

class Follower : public bc::Behaviour {
public:
    const char* typeName() const override { return "FollowPlayer"; }
    unsigned hooks() const override { return 0; }
};

std::string lastLine(bc::Engine& engine) { return engine.log().all().empty() ? "" : engine.log().all().back(); }

TEST(ScriptLinksTest, SwitchesTheNamedScriptAndSaysAMiss) {
    bc::Engine engine;
    bc::GameObject& avatar = engine.createObject("HusbandPair0");
    Follower& follower = avatar.addComponent<Follower>();

    setScriptEnabled(&avatar, "FollowPlayer", false);
    EXPECT_FALSE(follower.enabled());
    EXPECT_TRUE(engine.log().all().empty());

    setScriptEnabled(&avatar, "FolowPlayer", true);
    EXPECT_FALSE(follower.enabled());
    EXPECT_NE(lastLine(engine).find("no script 'FolowPlayer' on 'HusbandPair0'"), std::string::npos) << lastLine(engine);

    destroyScript(&avatar, "walkingPlayer");
    EXPECT_NE(lastLine(engine).find("Destroying: no script 'walkingPlayer'"), std::string::npos) << lastLine(engine);

    const std::size_t lines = engine.log().all().size();
    setScriptEnabled(nullptr, "FollowPlayer", true);  // a stage without that avatar: nothing to say it on
    EXPECT_EQ(engine.log().all().size(), lines);
}

// The real follower's class, as the scene builder fills it in, and a
// stand-in that only carries its name.
class RealFollower : public bc::Behaviour {
public:
    BC_COMPONENT(RealFollower, bc::Behaviour)
    unsigned hooks() const override { return 0; }
};

TEST(ScriptLinksTest, FamilyScriptsFindTheFilledClassAndOtherwiseTheName) {
    bc::Engine engine;
    bc::GameObject& avatar = engine.createObject("HusbandPair0");
    Follower& byName = avatar.addComponent<Follower>();
    RealFollower& real = avatar.addComponent<RealFollower>();

    FamilyScripts scripts;
    EXPECT_EQ(scripts.on(&avatar, FamilyScript::FollowPlayer), &byName);  // not filled: the class name
    scripts.setType(FamilyScript::FollowPlayer, RealFollower::staticType());
    EXPECT_EQ(scripts.on(&avatar, FamilyScript::FollowPlayer), &real);
    scripts.setEnabled(&avatar, FamilyScript::FollowPlayer, false);
    EXPECT_FALSE(real.enabled());
    EXPECT_TRUE(byName.enabled());
    EXPECT_TRUE(engine.log().all().empty());

    scripts.setType(FamilyScript::Woman, RealFollower::staticType());
    scripts.destroy(&avatar, FamilyScript::Woman);  // filled with a class the object carries: destroyed
    engine.step();
    EXPECT_EQ(scripts.on(&avatar, FamilyScript::FollowPlayer), nullptr);
    scripts.setEnabled(&avatar, FamilyScript::FollowPlayer, true);
    EXPECT_NE(lastLine(engine).find("Enabling: no script 'FollowPlayer' on 'HusbandPair0'"), std::string::npos)
        << lastLine(engine);
    scripts.destroy(&avatar, FamilyScript::walkingPlayer);
    EXPECT_NE(lastLine(engine).find("Destroying: no script 'walkingPlayer'"), std::string::npos) << lastLine(engine);
}

}  // namespace
}  // namespace director_test
