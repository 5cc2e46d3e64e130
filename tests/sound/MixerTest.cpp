/*
 * Drives the sound mixer without an audio device and checks the samples it writes: fades, volumes,
 * pausing, placement, crossfades, the voice limit and playback speed. Most sounds used are
 * constant levels, so the output level at a moment tells which sounds are heard and how loudly.
 * Time moves only through rendering, so the order of play, render, pause and stop calls is the
 * timeline of each test. The fixture renders interleaved stereo and splits it into two sides for
 * measuring.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "desktop/sound/Mixer.h"

namespace {

using namespace bc::sound;

// A steady tone of full amplitude, long enough to hear every fade on it.
Samples steady(float seconds, float level = 0.5f) { return Samples(frameCount(seconds), level); }

struct Block {
    std::vector<float> left, right;
    float peak() const {
        float p = 0;
        for (std::size_t i = 0; i < left.size(); ++i) p = std::max({p, std::abs(left[i]), std::abs(right[i])});
        return p;
    }
    // The largest jump between neighbouring left samples. A constant tone has no steps of its own,
    // so whatever shows here comes from the mixer's gains. The jump between two separately
    // rendered blocks is not covered.
    float biggestStep() const {
        float s = 0;
        for (std::size_t i = 1; i < left.size(); ++i) s = std::max(s, std::abs(left[i] - left[i - 1]));
        return s;
    }
    float meanLeft() const { return mean(left); }
    float meanRight() const { return mean(right); }
    static float mean(const std::vector<float>& v) {
        double sum = 0;
        for (float x : v) sum += std::abs(x);
        // Dividing by at least 1 gives 0 for an empty block instead of dividing by zero.
        return static_cast<float>(sum / static_cast<double>(std::max<std::size_t>(1, v.size())));
    }
};

class MixerTest : public ::testing::Test {
protected:
    Block render(float seconds) {
        const std::size_t frames = frameCount(seconds);
        std::vector<float> out(2 * frames);
        Block b;
        // Renders in pieces of at most 512 frames, so fades have to carry on across calls. Each
        // frame is two floats, hence the offset of 2 * done.
        for (std::size_t done = 0; done < frames; done += 512) {
            const std::size_t n = std::min<std::size_t>(512, frames - done);
            mixer.render(out.data() + 2 * done, n);
        }
        for (std::size_t i = 0; i < frames; ++i) {
            b.left.push_back(out[2 * i]);
            b.right.push_back(out[2 * i + 1]);
        }
        return b;
    }
    // The request only points at the samples, so they must outlive its use. Interface sounds are
    // the ones that keep running through a game pause.
    PlayRequest request(const Samples& s, Channel channel, std::uint64_t source, bool loop = false) {
        PlayRequest r;
        r.sound = &s;
        r.channel = channel;
        r.source = source;
        r.loop = loop;
        r.pausesWithGame = channel != Channel::Interface;
        return r;
    }
    Mixer mixer;
    // The two levels differ so that a sum can be read back: 0.75 is both, 0.5 the first alone and
    // 0.25 the second alone.
    Samples tone = steady(2.0f), other = steady(2.0f, 0.25f);
};

TEST_F(MixerTest, SoundsFadeInAndOutInsteadOfClicking) {
    mixer.play(request(tone, Channel::Effects, 1, true));
    const Block start = render(0.1f);
    // A hard start would put 0.5 in the first frame; the fade begins near zero and has reached the
    // full level within 0.1 s.
    EXPECT_LT(std::abs(start.left.front()), 0.01f);
    EXPECT_NEAR(start.left.back(), 0.5f, 1e-3f);
    mixer.stop(1);
    const Block end = render(0.1f);
    EXPECT_NEAR(end.left.back(), 0.0f, 1e-6f);
    // A fade of a few milliseconds: no step between samples is a jump.
    EXPECT_LT(std::max(start.biggestStep(), end.biggestStep()), 0.01f);
    // The tone loops and would never end by itself, so an empty mixer shows that the stopped voice
    // was removed after its fade.
    EXPECT_EQ(mixer.voiceCount(), 0u);
}

TEST_F(MixerTest, ChannelAndMasterVolumesScaleTheirSounds) {
    const struct {
        float master, effects, interface;
        float expected;  // the level of one effect and one interface sound together
    } cases[] = {
        {1, 1, 1, 0.75f},          // 0.5 + 0.25
        {1, 0, 1, 0.25f},          // effects off
        {1, 1, 0, 0.5f},           // interface off
        {0, 1, 1, 0.0f},           // all off
        {0.5f, 1, 1, 0.1875f},     // the curve: half the slider is a quarter of the level
    };
    for (const auto& c : cases) {
        // A new mixer for each case keeps volumes and voices of the case before out of the
        // measurement.
        Mixer m;
        m.setMasterVolume(c.master);
        m.setChannelVolume(Channel::Effects, c.effects);
        m.setChannelVolume(Channel::Interface, c.interface);
        m.play(request(tone, Channel::Effects, 1));
        m.play(request(other, Channel::Interface, 2));
        std::vector<float> out(2 * 1024);
        m.render(out.data(), 1024);
        // Frame 1000 lies past the fade-in. With the master at half, the sum of 0.75 is scaled by
        // 0.25, which gives 0.1875.
        EXPECT_NEAR(out[2 * 1000], c.expected, 1e-3f) << c.master << " " << c.effects << " " << c.interface;
    }
}

TEST_F(MixerTest, TheGamesPauseHoldsTheWorldButNotTheInterface) {
    Samples ramp(frameCount(1.0f));
    // The level rises from 0.2 to 0.7 over one second, so the level heard tells the position in
    // the sound: 0.2 + 0.5 * seconds.
    for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = 0.2f + 0.5f * static_cast<float>(i) / static_cast<float>(ramp.size());
    mixer.play(request(ramp, Channel::Effects, 1));
    render(0.2f);
    mixer.setGamePaused(true);
    // Lets the world's sound fade out before the click starts, so that the next block holds the
    // click alone.
    render(0.05f);
    mixer.play(request(other, Channel::Interface, 2));  // a click on the pause panel
    const Block paused = render(0.3f);
    EXPECT_NEAR(paused.left[frameCount(0.1f)], 0.25f, 1e-3f) << "only the click sounds";
    mixer.setGamePaused(false);
    const Block after = render(0.05f);
    // The world picks up where it stopped (about 0.21 s in), not from the start.
    const float resumed = after.left.back() - 0.25f;
    // 0.2 s before the pause and 0.05 s after it, with a little more for the fade into the pause,
    // make about 0.26 s, or a level of 0.33. A restart from the beginning would give about 0.225.
    EXPECT_NEAR(resumed, 0.2f + 0.5f * 0.26f, 0.03f);
}

TEST_F(MixerTest, PauseAllSilencesEverythingAndResumeAllGoesOn) {
    mixer.play(request(tone, Channel::Interface, 1, true));
    mixer.playMusic(&other, 1, 2);
    // Long enough for the music to come up fully. It also uses up the two seconds of both sounds,
    // so 0.75 after resuming means that both go round.
    render(2.0f);
    mixer.pauseAll();
    const Block held = render(0.1f);
    EXPECT_LT(held.biggestStep(), 0.1f);
    EXPECT_EQ(held.left.back(), 0.0f);
    mixer.resumeAll();
    const Block again = render(0.1f);
    EXPECT_NEAR(again.left.back(), 0.75f, 1e-3f);
}

TEST_F(MixerTest, WorldSoundsFallOffWithDistanceAndSitToTheirSide) {
    const struct {
        bc::sound::Point at;
        float minLeft, maxLeft, minRight, maxRight;
    } cases[] = {
        {{0, 0, 2}, 0.45f, 0.55f, 0.45f, 0.55f},   // close ahead: full, centred
        {{20, 0, 0}, 0.0f, 0.05f, 0.1f, 0.2f},     // to the right, farther: quieter, on the right
        {{-20, 0, 0}, 0.1f, 0.2f, 0.0f, 0.05f},    // to the left
        {{0, 0, 70}, 0.0f, 0.0f, 0.0f, 0.0f},      // beyond hearing
    };
    for (const auto& c : cases) {
        Mixer m;
        // The listener's right is +x, so the sign of x decides which side is louder.
        m.setListener({0, 0, 0}, {1, 0, 0});
        PlayRequest r = request(tone, Channel::Effects, 1, true);
        r.positional = true;
        m.play(r);
        m.setSourcePosition(1, c.at);
        std::vector<float> out(2 * 2048);
        // Two renders of 1024 frames fill the buffer. Floats 4000 and 4001 are the left and right
        // of frame 2000, well after the fade-in.
        m.render(out.data(), 1024);
        m.render(out.data() + 2048, 1024);
        const float l = std::abs(out[4000]), rr = std::abs(out[4001]);
        EXPECT_GE(l, c.minLeft) << c.at.x << "," << c.at.z;
        EXPECT_LE(l, c.maxLeft) << c.at.x << "," << c.at.z;
        EXPECT_GE(rr, c.minRight) << c.at.x << "," << c.at.z;
        EXPECT_LE(rr, c.maxRight) << c.at.x << "," << c.at.z;
    }
}

TEST_F(MixerTest, MusicCrossfadesBetweenTunesAndKeepsATuneAskedForAgain) {
    // The tunes have opposite signs, so equal shares cancel: halfway through the crossfade 0.4 and
    // -0.4 add up to about 0. A cut or a gap would show in the step check.
    Samples a = steady(4.0f, 0.4f), b = steady(4.0f, -0.4f);
    mixer.playMusic(&a, 1, 1);
    render(Mixer::kCrossfade + 0.1f);
    mixer.stop(1);              // the scene unloads: its source stops
    render(0.02f);
    mixer.playMusic(&a, 1, 5);  // the next scene asks for the same tune: it goes on
    // The second request continues the playing voice instead of adding another. Two copies would
    // push the level above 0.4, a restart would dip below 0.35.
    EXPECT_EQ(mixer.voiceCount(), 1u);
    const Block carried = render(Mixer::kMusicStop);
    EXPECT_NEAR(carried.left.back(), 0.4f, 1e-3f);
    EXPECT_GT(*std::min_element(carried.left.begin(), carried.left.end()), 0.35f) << "no dip";
    mixer.playMusic(&b, 1, 6);
    const Block half = render(Mixer::kCrossfade / 2);
    EXPECT_NEAR(half.left.back(), 0.0f, 0.05f) << "halfway both are heard";
    EXPECT_LT(half.biggestStep(), 0.01f);
    const Block done = render(Mixer::kCrossfade / 2 + 0.05f);
    EXPECT_NEAR(done.left.back(), -0.4f, 1e-3f);
    EXPECT_EQ(mixer.voiceCount(), 1u);
}

TEST_F(MixerTest, MusicDucksUnderPanelsAndIsSilentWhenSwitchedOff) {
    mixer.playMusic(&tone, 1, 1);
    render(Mixer::kCrossfade + 0.1f);
    mixer.setDucked(true);
    EXPECT_NEAR(render(0.5f).left.back(), 0.5f * Mixer::kDuckedMusic, 1e-3f);
    mixer.setDucked(false);
    // Ducking is lifted and the music switched off with no render between, so both changes glide
    // in the same block.
    mixer.setMusicOn(false);
    const Block off = render(0.5f);
    EXPECT_EQ(off.left.back(), 0.0f);
    EXPECT_LT(off.biggestStep(), 0.01f);
}

TEST_F(MixerTest, TooManySoundsMakeRoomByFadingTheOldestOut) {
    Samples quiet = steady(1.0f, 0.01f);
    // Thirty-two sounds at 0.01 add up to 0.32. The level must be 0.32 again once eight newer
    // sounds have replaced the eight oldest.
    for (std::uint64_t i = 1; i <= 32; ++i) mixer.play(request(quiet, Channel::Effects, i));
    const float before = render(0.05f).left.back();
    for (std::uint64_t i = 33; i <= 40; ++i) mixer.play(request(quiet, Channel::Effects, i));
    const Block after = render(0.05f);
    // Eight old ones fade while eight new ones fade in: no jump between blocks.
    EXPECT_LT(std::abs(after.left.front() - before), 0.005f);
    EXPECT_LT(after.biggestStep(), 0.005f);
    EXPECT_NEAR(after.left.back(), 0.32f, 1e-3f);
    EXPECT_EQ(mixer.voiceCount(), 32u);
}

TEST_F(MixerTest, TheLimiterKeepsAPileOfLoudSoundsBelowFullScale) {
    Samples loud = steady(0.5f, 0.9f);
    // Ten sounds at 0.9 would add up to 9 without the limiter.
    for (std::uint64_t i = 1; i <= 10; ++i) mixer.play(request(loud, Channel::Effects, i));
    EXPECT_LE(render(0.4f).peak(), 0.9f + 1e-4f);
}

TEST_F(MixerTest, AnEngineIsSilentUntilDrivenAndRevsFaster) {
    PlayRequest r = request(tone, Channel::Effects, 1, true);
    // A drive of 0 holds the running loop at exact silence. setSourceDrive takes the speed first
    // and the level second.
    r.drive = 0;
    mixer.play(r);
    EXPECT_EQ(render(0.2f).peak(), 0.0f);
    mixer.setSourceDrive(1, 1.0f, 1.0f);
    const Block driven = render(1.0f);
    EXPECT_NEAR(driven.left.back(), 0.5f, 1e-3f) << "heard once driven";
    EXPECT_LT(driven.biggestStep(), 0.01f) << "and coming up smoothly";
}

TEST_F(MixerTest, AFasterReplayEndsASoundSooner) {
    Samples second = steady(1.0f);
    mixer.play(request(second, Channel::Effects, 1));
    // The speed glides from 1 to 2 over half a second: 0.75 s of the sound,
    // the last quarter second of it then takes 0.125 s.
    mixer.setSourceDrive(1, 2.0f, 1.0f);
    // The sound ends at 0.5 + 0.125 = 0.625 s, so its voice is there at 0.55 s and gone at 0.70 s.
    // At its plain speed it would last a full second.
    render(0.55f);
    EXPECT_EQ(mixer.voiceCount(), 1u);
    render(0.15f);
    EXPECT_EQ(mixer.voiceCount(), 0u);
}

}  // namespace
