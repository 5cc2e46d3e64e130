#pragma once
#include <cstdint>
#include <string>

#include "platform/Component.h"

namespace bc {

// Plays clips (known by name) through the engine's audio: every play is
// recorded by engine.audio() as "CLIP@VOLUME" and sent to the audio device
// when one is set. A disabled source, or one on an object that is not
// active in the hierarchy, plays nothing; a muted one keeps its state but
// sends nothing. A source with playOnAwake plays its clip each time it is
// enabled on an active object; disabling it stops it.
class AudioSource : public Behaviour {
public:
    BC_COMPONENT(AudioSource, Behaviour)
    unsigned hooks() const override { return 0; }
    void inspect(FieldList& in) override;

    const std::string& clip() const { return clip_; }
    void setClip(std::string clip) { clip_ = std::move(clip); }
    float volume() const { return volume_; }
    void setVolume(float volume) { volume_ = volume; }
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool on) { playOnAwake_ = on; }
    bool mute() const { return mute_; }
    void setMute(bool mute) { mute_ = mute; }
    // How long a non-looping play counts as playing, in real seconds
    // (headless there are no clip files to measure).
    float clipLength() const { return clipLength_; }
    void setClipLength(float seconds) { clipLength_ = seconds; }

    // Plays the source's clip at its volume, replacing what it was playing.
    void play();
    // Plays a clip once at volume × volumeScale beside whatever plays.
    void playOneShot(const std::string& clip, float volumeScale = 1.0f);
    void stop();
    bool isPlaying() const;
    // The id the audio device knows this source's plays by.
    std::uint64_t sourceId() const;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    bool canPlay() const;
    void send(const std::string& clip, float volume, bool loop);

    std::string clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
    bool playOnAwake_ = false;
    bool mute_ = false;
    float clipLength_ = 1.0f;
    bool playing_ = false;
    double playEnds_ = 0;  // real time; ignored while looping
};

}  // namespace bc
