#pragma once
#include "platform/Component.h"

namespace bc {

// A particle burst or stream (water, sparkles). Headless it is a state:
// playing from play() until stop(), or until `duration` seconds of game
// time have passed when it does not loop. With playOnAwake it plays each
// time it is enabled on an active object; hiding it stops it.
class ParticleEffect : public Behaviour {
public:
    BC_COMPONENT(ParticleEffect, Behaviour)
    unsigned hooks() const override { return 0; }
    void inspect(FieldList& in) override;

    float duration() const { return duration_; }
    void setDuration(float seconds) { duration_ = seconds; }
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool on) { playOnAwake_ = on; }

    // Restarts the effect; nothing on a disabled or hidden effect.
    void play();
    void stop() { playing_ = false; }
    bool isPlaying() const;
    int playCount() const { return playCount_; }

protected:
    void onEnable() override;
    void onDisable() override { stop(); }

private:
    float duration_ = 1.0f;
    bool loop_ = false;
    bool playOnAwake_ = true;
    bool playing_ = false;
    double startedAt_ = 0;  // game time
    int playCount_ = 0;
};

}  // namespace bc
