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

}  // namespace
}  // namespace director_test
