// Every name the game scene's registry knows attaches the script of that
// very class, enabled or not as asked: a factory filed under the wrong name
// would otherwise put the wrong script wherever a table names it.
#include "GameSceneFixture.h"
#include "content/SceneScripts.h"
#include "director/ScriptRegistry.h"

namespace content_test {
namespace {

class SceneScripts : public GameSceneTest {};

TEST_F(SceneScripts, EachNameAttachesItsOwnClassEnabledAsAsked) {
    ASSERT_TRUE(loadStage(0));
    const ScriptRegistry& registry = bc::content::sceneScripts();
    ASSERT_FALSE(registry.names().empty());
    for (const std::string& name : registry.names()) {
        for (bool enabled : {false, true}) {
            // Hidden, so no script wakes up on a half-wired probe.
            bc::GameObject& probe = engine.createObject("probe " + name);
            probe.setActive(false);
            bc::Component& made = (*registry.find(name))(probe, enabled, gm());
            EXPECT_EQ(std::string(made.typeName()), name);
            EXPECT_EQ(&made.gameObject(), &probe) << name;
            auto* script = bc::componentCast<bc::Behaviour>(&made);
            ASSERT_NE(script, nullptr) << name;
            EXPECT_EQ(script->enabled(), enabled) << name;
            engine.destroy(&probe);
        }
    }
    engine.step();
}

// The director switches the avatars' scripts by the classes the builder
// filled in: each is the class of the script's name, and a switch in the
// game scene reaches the script the family carries.
TEST_F(SceneScripts, TheDirectorsSwitchesHaveTheClassesOfTheirNames) {
    ASSERT_TRUE(loadStage(0));
    const FamilyScripts& scripts = gm().familyScripts;
    for (int k = 0; k < kFamilyScriptCount; ++k) {
        const auto script = static_cast<FamilyScript>(k);
        ASSERT_NE(scripts.type(script), nullptr) << familyScriptName(script);
        EXPECT_STREQ(scripts.type(script)->name(), familyScriptName(script));
    }
    bc::Behaviour* follower = scripts.on(gm().partner(), FamilyScript::FollowPlayer);
    ASSERT_NE(follower, nullptr);
    const bool was = follower->enabled();
    scripts.setEnabled(gm().partner(), FamilyScript::FollowPlayer, !was);
    EXPECT_EQ(follower->enabled(), !was);
}

}  // namespace
}  // namespace content_test
