#pragma once
// Mixes the playing sounds into stereo: three channels with their own
// volumes under a master volume, short fades wherever a sound starts or
// stops, sounds of the world placed around the listener, music crossfaded
// between tunes and ducked under panels and talk, and a limiter at the end
// so the sum never clips. Not thread-safe: the audio device's lock guards it.
#include <array>
#include <cstdint>
#include <vector>

#include "desktop/sound/Synth.h"

namespace bc::sound {

enum class Channel { Music, Effects, Interface };
constexpr std::size_t kChannelCount = 3;

struct Point {
    float x = 0, y = 0, z = 0;
};

struct PlayRequest {
    const Samples* sound = nullptr;  // outlives the play (the sound bank keeps it)
    Channel channel = Channel::Effects;
    float gain = 1;
    bool loop = false;
    std::uint64_t source = 0;  // the audio source that plays it; 0 for none
    bool positional = false;   // placed at the source's point, falling off with distance
    bool pausesWithGame = true;
    float drive = 1;           // the loudness a driven sound starts at (see setSourceDrive)
};

class Mixer {
public:
    static constexpr float kStartFade = 0.004f, kStopFade = 0.012f;  // seconds
    static constexpr float kCrossfade = 1.5f, kMusicStop = 1.0f;
    static constexpr float kDuckedMusic = 0.35f;
    static constexpr float kNearDistance = 4.0f, kFarDistance = 60.0f;  // metres

    void play(const PlayRequest& request);
    // Music: the tune crossfades from whatever music plays; the same tune
    // asked for again keeps playing (the next scene with the same tune, or
    // a scene that reloads, keeps the music going). A stopped tune fades
    // out over kMusicStop, long enough for the next scene's to cross it.
    void playMusic(const Samples* tune, float gain, std::uint64_t source);
    // Fades out what the source plays (a loop, or the music).
    void stop(std::uint64_t source);
    void stopAll();

    void setListener(Point position, Point right);
    void setSourcePosition(std::uint64_t source, Point position);
    // A running engine: replay speed (pitch) and loudness follow the car.
    void setSourceDrive(std::uint64_t source, float rate, float gain);

    void setChannelVolume(Channel channel, float volume);  // 0 … 1, as heard (the curve is applied here)
    void setMasterVolume(float volume);
    float channelVolume(Channel channel) const { return volumes_[static_cast<std::size_t>(channel)]; }
    float masterVolume() const { return master_; }
    void setMusicOn(bool on) { musicOn_ = on; }
    void setDucked(bool ducked) { ducked_ = ducked; }
    // The game's pause: sounds of the world hold where they are; the
    // interface and the music go on.
    void setGamePaused(bool paused);
    // Everything holds (the window lost focus); resumeAll picks up there.
    void pauseAll() { allPaused_ = true; }
    void resumeAll() { allPaused_ = false; }
    bool allPaused() const { return allPaused_; }

    // Interleaved stereo, frames × 2 floats.
    void render(float* out, std::size_t frames);
    std::size_t voiceCount() const { return voices_.size(); }
    // Whether anything of the source still sounds (or fades).
    bool plays(std::uint64_t source) const;

private:
    struct Voice {
        PlayRequest request;
        bool music = false;
        double position = 0;
        float fade = 0, fadeTarget = 1, fadeStep = 0;
        bool stopping = false, held = false;
        Point point;
        float rate = 1, rateTarget = 1, drive = 1, driveTarget = 1;
        float left = 0, right = 0;  // gains reached at the end of the last block
    };
    void fadeTo(Voice& v, float target, float seconds);
    void targetGains(const Voice& v, float& left, float& right) const;
    void mixVoice(Voice& v, float* out, std::size_t frames);

    std::vector<Voice> voices_;
    std::array<float, kChannelCount> volumes_{1, 1, 1};
    float master_ = 1;
    bool musicOn_ = true, ducked_ = false, gamePaused_ = false, allPaused_ = false;
    float duck_ = 1, outputFade_ = 1;
    Point listener_, listenerRight_{1, 0, 0};
    float limiter_ = 0;
};

}  // namespace bc::sound
