#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/PresentationCues.h"
#include "desktop/SoundMoments.h"
#include "desktop/SoundWorld.h"
#include "desktop/sound/Mixer.h"
#include "desktop/sound/SoundBank.h"
#include "desktop/sound/SoundCues.h"
#include "platform/DebugLog.h"
#include "platform/Services.h"

namespace bc {
class Engine;
}

namespace bc::desktop {

// The desktop's audio output: each play of an audio source is looked up in
// the cue table and mixed on SDL's audio thread (SDL audio only, so the web
// build shares it). Without a sound device the game runs silent and says so
// once in the log; headless nothing of this exists.
class DesktopAudio : public AudioOutput {
public:
    explicit DesktopAudio(Engine& engine);
    ~DesktopAudio() override;
    DesktopAudio(const DesktopAudio&) = delete;
    DesktopAudio& operator=(const DesktopAudio&) = delete;

    bool isOpen() const { return device_ != 0; }
    // True when SDL's disk driver writes the sound to a file (a recording).
    bool recordsToFile() const { return recordsToFile_; }
    void play(const std::string& clip, float volume, bool loop, std::uint64_t sourceId) override;
    void stop(std::uint64_t sourceId) override;
    // Once a frame after the game's step: the listener, pause, ducking,
    // the music's tune and the settings' volumes. While a full-screen ad
    // covers the game, the game's sound holds, as it does under an ad on
    // the phone.
    void update(bool adCovers = false);
    // What the window does that the scripts do not hear: a press delivered
    // (its button's onClick) and the horn key while driving.
    void pressed(std::string_view onClick) { cues_.pressed(onClick); }
    void honk() { cues_.honk(); }
    void goalReached() { cues_.goalReached(); }

    // For the settings screen: volume 0 … 100 of a channel (Music, Effects,
    // Interface) or of everything. The stored volumes are also read by
    // update() whenever they change.
    void setChannelVolume(sound::Channel channel, int percent);
    void setMasterVolume(int percent);
    // For the window losing and regaining focus: everything holds and goes
    // on. In a browser, resumeAll from the first touch starts the sound.
    void pauseAll();
    void resumeAll();

private:
    struct Playing {
        std::uint64_t source;
        const sound::Cue* cue;
    };
    struct Queued {  // a one-off, chosen at the end of its frame
        std::string clip;
        float volume;
        std::uint64_t source;
        bool triggerContact;
    };
    struct Chosen {
        const sound::Cue* cue;
        const char* name;
        float volume;
        std::uint64_t source;
    };
    // The frame's one-offs with their sounds; `placed` gets those placed in the world.
    std::vector<Chosen> chooseQueued(std::vector<std::uint64_t>& placed);
    // The frame's sounds of what the screen and the world show; a press's
    // own sound takes the place of its click.
    std::vector<Presented> choosePresented(std::vector<Chosen>& chosen);
    // With the device locked.
    void startPresented(const Presented& p);
    void applyWorld(const WorldState& w);
    static void callback(void* self, std::uint8_t* stream, int bytes);
    void applyVolumes(const StoredVolumes& v);
    void applyHold();
    void startMusic(const sound::Cue& cue, float volume, std::uint64_t sourceId);
    const sound::Cue* cueFor(const std::string& clip, const sound::Moment& moment);
    const char* soundName(const sound::Cue& cue);
    // With the device locked.
    void start(const sound::Cue& cue, const char* name, float volume, bool loop, std::uint64_t sourceId);
    const char* tuneFor(const sound::Cue& cue) const;

    Engine& engine_;
    std::uint32_t device_ = 0;
    bool recordsToFile_ = false;
    std::unique_ptr<sound::SoundBank> bank_;
    sound::Mixer mixer_;  // guarded by the SDL audio device lock
    SoundWorld world_;
    SoundMoments moments_;
    PresentationCues cues_;
    std::vector<Playing> tracked_;  // world sounds and the music, by source
    std::vector<Queued> queued_;
    bool indoors_ = false;
    bool focusHeld_ = false, adHeld_ = false;
    std::uint64_t musicSource_ = 0;
    float musicVolume_ = 1;
    const char* musicTune_ = nullptr;
    const char* heardTune_ = nullptr;  // the last tune named in the log
    std::vector<std::string> unknownClips_;
};

}  // namespace bc::desktop
