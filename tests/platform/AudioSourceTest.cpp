/*
 * Follows sound requests from an audio source through the engine to two places: the engine's own
 * list of recent plays, written as clip@volume, and a probe that takes the place of the output
 * device. The source's enabled, mute and loop settings and its object's active state decide what
 * gets through. Play length is measured in engine frames, so no real sound is needed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/AudioSource.h"
#include "platform/Engine.h"

namespace bc {
namespace {

using Lines = std::vector<std::string>;

// Counts what reaches the real output.
class DeviceProbe : public AudioOutput {
public:
    Lines plays;
    int stops = 0;
    // Volume and id are dropped here; the volumes are checked in the engine's list instead.
    void play(const std::string& clip, float, bool loop, std::uint64_t) override {
        plays.push_back(clip + (loop ? " loop" : ""));
    }
    void stop(std::uint64_t) override { ++stops; }
};

class AudioSourceTest : public ::testing::Test {
protected:
    DeviceProbe device;  // outlives the engine, whose sources stop on the way out
    Engine engine;
    GameObject& object = engine.createObject("Director");
    AudioSource& source = object.addComponent<AudioSource>();

    void SetUp() override {
        engine.setAudioDevice(&device);
        source.setClip("click");
        source.setVolume(0.7f);
    }
};

TEST_F(AudioSourceTest, PlaysAreRecordedWithTheirVolumeAndReachTheDevice) {
    source.play();
    source.playOneShot("touch");
    source.playOneShot("walk", 0.5f);  // scaled by the source's volume

    EXPECT_EQ(engine.audio().takeRecent(), (Lines{"click@0.7", "touch@0.7", "walk@0.35"}));
    EXPECT_EQ(device.plays, (Lines{"click", "touch", "walk"}));
}

TEST_F(AudioSourceTest, DisabledSourceAndInactiveObjectPlayNothing) {
    source.setEnabled(false);
    source.play();
    source.playOneShot("touch");
    source.setEnabled(true);
    object.setActive(false);
    source.play();
    source.playOneShot("touch");

    EXPECT_TRUE(engine.audio().takeRecent().empty());
    EXPECT_TRUE(device.plays.empty());
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, MutedSourceSendsNothing) {
    source.setMute(true);
    source.play();
    source.playOneShot("touch");
    EXPECT_TRUE(engine.audio().takeRecent().empty());
}

TEST_F(AudioSourceTest, LoopPlaysUntilStoppedOrDisabled) {
    source.setLoop(true);
    source.play();
    engine.runFrames(300);
    EXPECT_TRUE(source.isPlaying());

    source.setEnabled(false);  // the menu's sound switch
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(device.stops, 1);
}

TEST_F(AudioSourceTest, NonLoopingPlayEndsAfterItsLength) {
    // Half a second is 30 frames of 1/60 s: after 20 frames the clip is still playing, after 40 it
    // has ended.
    source.setClipLength(0.5f);
    source.play();
    engine.runFrames(20);
    EXPECT_TRUE(source.isPlaying());
    engine.runFrames(20);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysEachTimeTheObjectIsShown) {
    GameObject& music = engine.createObject("Music");
    // The object is hidden before the source is added, so clip, loop and play-on-awake are all set
    // before the first showing can start a play.
    music.setActive(false);
    auto& bg = music.addComponent<AudioSource>();
    bg.setClip("theme");
    bg.setLoop(true);
    bg.setPlayOnAwake(true);
    EXPECT_TRUE(engine.audio().takeRecent().empty());

    music.setActive(true);
    music.setActive(false);
    EXPECT_FALSE(bg.isPlaying());
    music.setActive(true);
    // Two showings give two plays, at the source's untouched volume of 1.
    EXPECT_EQ(engine.audio().takeRecent(), (Lines{"theme@1", "theme@1"}));
    EXPECT_EQ(device.plays, (Lines{"theme loop", "theme loop"}));
}

}  // namespace
}  // namespace bc
