// What the desktop's sound reads from the game scene.
#include <gtest/gtest.h>

#include "desktop/SoundMoments.h"
#include "desktop/SoundWorld.h"
#include "GameSceneFixture.h"
#include "director/GameManager.h"
#include "launch/GameSetup.h"
#include "platform/Engine.h"
#include "platform/Minimap.h"

namespace {

using bc::desktop::SoundMoments;
using bc::desktop::SoundWorld;

using GameSceneSound = GameSceneFixture;

TEST(SoundMomentsTable, KnowsEveryThingTheCuesAskAbout) {
    std::size_t count = 0;
    const bc::sound::Cue* table = bc::sound::cueTable(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (!table[i].thing) continue;
        EXPECT_TRUE(SoundMoments::knows(table[i].thing)) << table[i].thing;
    }
}

TEST_F(GameSceneSound, AFrameKnowsWhatWasShownAsItBeganAndAtItsEnd) {
    SoundMoments moments(engine);
    moments.endFrame();
    ASSERT_NE(director->Callbtn, nullptr);
    director->Callbtn->setActive(true);  // shown in this frame
    const SoundMoments::Frame frame(moments, false);
    EXPECT_FALSE(frame.shownAtStart("Callbtn"));
    EXPECT_TRUE(frame.shownAtEnd("Callbtn"));
    moments.endFrame();
    director->Callbtn->setActive(false);  // pressed: its handler hides it
    const SoundMoments::Frame next(moments, true);
    EXPECT_TRUE(next.shownAtStart("Callbtn"));
    EXPECT_FALSE(next.shownAtEnd("Callbtn"));
    EXPECT_TRUE(next.duringTriggerContact());
    EXPECT_FALSE(moments.duringTriggerContact()) << "the engine is not in its physics step";
}

TEST_F(GameSceneSound, StoredVolumesAndTheMusicSwitchAreReadWhenTheyChange) {
    SoundWorld world;
    bc::desktop::WorldState first = world.read(engine, {});
    ASSERT_TRUE(first.volumesChanged.has_value());
    EXPECT_EQ(*first.volumesChanged, (bc::desktop::StoredVolumes{100, 100, 100}));  // absent keys
    EXPECT_TRUE(first.musicOn);
    engine.settings().setInt(SoundWorld::kMusicKey, 40);
    engine.settings().setInt(SoundWorld::kMasterKey, 130);  // out of range: held to 100
    engine.settings().setInt("BgSound", 1);
    bc::desktop::WorldState changed;
    for (int frame = 0; frame < 30 && !changed.volumesChanged; ++frame) changed = world.read(engine, {});
    ASSERT_TRUE(changed.volumesChanged.has_value());
    EXPECT_EQ(*changed.volumesChanged, (bc::desktop::StoredVolumes{100, 40, 100}));
    EXPECT_FALSE(changed.musicOn);
    for (int frame = 0; frame < 60; ++frame) EXPECT_FALSE(world.read(engine, {}).volumesChanged.has_value());
}

TEST_F(GameSceneSound, TheMusicDucksUnderThePausePanel) {
    SoundWorld world;
    EXPECT_FALSE(world.read(engine, {}).ducked);
    ASSERT_NE(director->pause, nullptr);
    director->pause->setActive(true);
    EXPECT_TRUE(world.read(engine, {}).ducked);
}

// The window keeps the director it reads from frame to frame: a scene
// loaded again brings a new one, and that one is read.
TEST_F(GameSceneSound, AfterASceneLoadTheNewDirectorIsRead) {
    SoundWorld world;
    SoundMoments moments(engine);
    director->pause->setActive(true);
    director->Callbtn->setActive(true);
    EXPECT_TRUE(world.read(engine, {}).ducked);
    moments.endFrame();
    EXPECT_TRUE(SoundMoments::Frame(moments, false).shownAtEnd("Callbtn"));

    // By id: the new director may well be allocated where the old one was.
    const auto oldId = director->gameObject().id();
    ASSERT_TRUE(engine.loadSceneNow("MainScene"));
    GameManager* again = engine.findObjectOfType<GameManager>();
    ASSERT_NE(again, nullptr);
    ASSERT_NE(again->gameObject().id(), oldId);
    EXPECT_FALSE(world.read(engine, {}).ducked);
    EXPECT_FALSE(SoundMoments::Frame(moments, false).shownAtEnd("Callbtn"));
    again->pause->setActive(true);
    again->Callbtn->setActive(true);
    EXPECT_TRUE(world.read(engine, {}).ducked);
    EXPECT_TRUE(SoundMoments::Frame(moments, false).shownAtEnd("Callbtn"));
}

TEST_F(GameSceneSound, ThePlayerIsIndoorsAmongTheFamilysRooms) {
    // The minimap follows the character the player steers, as the stage's
    // opening makes it.
    director->playerCameAngel();
    const auto* map = engine.findObjectOfType<bc::Minimap>(true);
    ASSERT_TRUE(map && map->player());
    bc::GameObject* player = &map->player()->gameObject();
    ASSERT_NE(director->Indoor, nullptr);
    ASSERT_GT(director->Indoor->childCount(), 0);
    player->transform().setPosition(director->Indoor->child(0)->transform().position());
    EXPECT_TRUE(SoundWorld::playerIndoors(engine));
    EXPECT_STREQ(SoundWorld::footstepFor(engine), "footstep floor");
    player->transform().setPosition(director->Indoor->child(0)->transform().position() + bc::Vec3(0, 0, 200));
    EXPECT_FALSE(SoundWorld::playerIndoors(engine));
    EXPECT_STRNE(SoundWorld::footstepFor(engine), "footstep floor");
}

TEST(EngineDrive, SilentParkedIdleWhenDrivenAndRevvingWithSpeed) {
    const struct {
        float speed;
        bool driven;
        float rate, gain;
    } cases[] = {
        {0, false, 1.0f, 0.0f},    // parked, nobody in it: the scenes start its loop, nothing is heard
        {0, true, 1.0f, 0.55f},    // idling
        {12.5f, true, 1.8f, 0.775f},
        {25, true, 2.6f, 1.0f},    // top speed
        {40, true, 2.6f, 1.0f},    // no higher
        {10, false, 1.64f, 0.73f}, // moved by a cut-scene: heard
    };
    for (const auto& c : cases) {
        const bc::desktop::SourceState s = bc::desktop::engineDrive(c.speed, c.driven);
        EXPECT_NEAR(s.rate, c.rate, 1e-3f) << c.speed << " " << c.driven;
        EXPECT_NEAR(s.gain, c.gain, 1e-3f) << c.speed << " " << c.driven;
    }
}

}  // namespace
