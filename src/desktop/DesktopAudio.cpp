/*
 * Turns the game's play and stop calls into sounds of a mixer that SDL's audio thread reads. Loops
 * and music start at once, while one-offs wait in a queue until update(), which picks their sounds
 * with the whole frame known, reads the world and starts and places everything under one device
 * lock. The mixer is what both threads touch, so game code holds that lock around each use of it.
 * With no device open, the playing and volume calls return early and the bank of sounds is never
 * made.
 */
#include "desktop/DesktopAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "platform/Engine.h"

namespace bc::desktop {
namespace {

// Holds the device for a scope, early returns included. SDL runs the callback under the same lock,
// so no block is mixed meanwhile; keep such scopes short, or the sound can stutter.
class DeviceLock {
public:
    explicit DeviceLock(std::uint32_t device) : device_(device) { SDL_LockAudioDevice(device_); }
    ~DeviceLock() { SDL_UnlockAudioDevice(device_); }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    std::uint32_t device_;
};

void silentBecause(DebugLog& log, const char* why) { log.info(std::string("no sound device, the game runs silent (") + why + ")"); }

}  // namespace

// Either failure leaves device_ at 0, the value the other methods test. SDL opens a device paused,
// so the callback asks for nothing until the last line, when the bank is ready.
DesktopAudio::DesktopAudio(Engine& engine) : engine_(engine), moments_(engine), cues_(engine) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        silentBecause(engine.log(), SDL_GetError());
        return;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = sound::kRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    // Counted in stereo frames: 512 of them are 4096 bytes of 32-bit floats for each callback.
    want.samples = 512;
    want.callback = &DesktopAudio::callback;
    want.userdata = this;
    // SDL converts to what the device takes; the mixer always runs at its own rate.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        silentBecause(engine.log(), SDL_GetError());
        return;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    recordsToFile_ = driver && std::strcmp(driver, "disk") == 0;
    bank_ = std::make_unique<sound::SoundBank>();
    SDL_PauseAudioDevice(device_, 0);
}

// Closing the device ends the callbacks before the mixer and the bank they read are destroyed.
DesktopAudio::~DesktopAudio() {
    if (device_) SDL_CloseAudioDevice(device_);
}

// Runs on the audio thread. A frame is two floats, 8 bytes, so a stream of 4096 bytes asks the
// mixer for 512 frames.
void DesktopAudio::callback(void* self, std::uint8_t* stream, int bytes) {
    static_cast<DesktopAudio*>(self)->mixer_.render(reinterpret_cast<float*>(stream),
                                                    static_cast<std::size_t>(bytes) / (2 * sizeof(float)));
}

const char* DesktopAudio::tuneFor(const sound::Cue& cue) const {
    // The game scene's tune moves indoors with the player.
    return std::strcmp(cue.sound, "city") == 0 && indoors_ ? "indoors" : cue.sound;
}

// Call with the device locked. The tune, volume and source are remembered so that applyWorld() can
// start the other variant with the same settings. The log line appears only when the tune differs
// from the last one named, so a restart of the same tune is not repeated there.
void DesktopAudio::startMusic(const sound::Cue& cue, float volume, std::uint64_t sourceId) {
    musicSource_ = sourceId;
    musicVolume_ = volume;
    const char* tune = tuneFor(cue);
    if (!heardTune_ || std::strcmp(tune, heardTune_) != 0) engine_.log().info(std::string("music: the ") + tune + " tune");
    heardTune_ = tune;
    musicTune_ = tune;
    mixer_.playMusic(bank_->find(musicTune_), volume, sourceId);
}

// Null when the cue table has nothing for the clip at this moment. Such a clip is named in the log
// once, however often it is played.
const sound::Cue* DesktopAudio::cueFor(const std::string& clip, const sound::Moment& moment) {
    const sound::Cue* cue = sound::findCue(clip, moment);
    if (!cue && std::find(unknownClips_.begin(), unknownClips_.end(), clip) == unknownClips_.end()) {
        unknownClips_.push_back(clip);
        engine_.log().info("no sound is made for the clip \"" + clip + "\"");
    }
    return cue;
}

void DesktopAudio::play(const std::string& clip, float volume, bool loop, std::uint64_t sourceId) {
    if (!device_) return;
    // The trigger contact is saved with the sound, since it describes the moment of this call and
    // not the end of the frame.
    if (!loop) {
        // Which button the frame's click belongs to is known at its end.
        queued_.push_back({clip, volume, sourceId, moments_.duringTriggerContact()});
        return;
    }
    const SoundMoments::Frame now(moments_, moments_.duringTriggerContact());
    const sound::Cue* cue = cueFor(clip, now);
    if (!cue) return;
    const char* name = soundName(*cue);
    // The tune of a scene that opens with the player at home is the indoor one from the start.
    if (cue->kind == sound::CueKind::Music) indoors_ = SoundWorld::playerIndoors(engine_);
    // Taken only after the cue and its name are looked up, so the audio thread does not wait for
    // that.
    DeviceLock lock(device_);
    start(*cue, name, volume, true, sourceId);
}

// A footstep's sound is chosen from the state of the game; other cues carry their own.
const char* DesktopAudio::soundName(const sound::Cue& cue) {
    return cue.kind == sound::CueKind::Footstep ? SoundWorld::footstepFor(engine_) : cue.sound;
}

void DesktopAudio::start(const sound::Cue& cue, const char* name, float volume, bool loop, std::uint64_t sourceId) {
    if (cue.kind == sound::CueKind::Music) {
        startMusic(cue, volume, sourceId);
    } else {
        sound::PlayRequest r;
        r.sound = bank_->find(name);
        r.channel = cue.channel;
        // A volume of 1.5 is played as 1, a negative one as 0.
        r.gain = std::clamp(volume, 0.0f, 1.0f);
        r.loop = loop;
        r.source = sourceId;
        r.positional = cue.positional;
        // Interface sounds go on while the game is paused, so the buttons of a pause menu can be
        // heard.
        r.pausesWithGame = cue.channel != sound::Channel::Interface;
        r.drive = cue.kind == sound::CueKind::Engine ? 0.0f : 1.0f;  // heard once the car drives
        mixer_.play(r);
    }
    // Only these need attention later: placed sounds have to follow their source and music may
    // change its tune. Others play out unwatched, and update() drops entries the mixer has
    // finished.
    if (cue.positional || cue.kind == sound::CueKind::Music) tracked_.push_back({sourceId, &cue});
}

void DesktopAudio::stop(std::uint64_t sourceId) {
    if (!device_) return;
    DeviceLock lock(device_);
    mixer_.stop(sourceId);
    std::erase_if(tracked_, [sourceId](const Playing& p) { return p.source == sourceId; });
    // With no current tune, applyWorld() leaves the music alone and does not bring a stopped tune
    // back when the player walks indoors.
    if (sourceId == musicSource_) musicTune_ = nullptr;
}

// Has to run before the frame's moments are ended, because the cue of a queued clip depends on
// them. A clip without a cue is dropped, and the queue is empty afterwards.
std::vector<DesktopAudio::Chosen> DesktopAudio::chooseQueued(std::vector<std::uint64_t>& placed) {
    std::vector<Chosen> chosen;
    for (const Queued& q : queued_)
        if (const sound::Cue* cue = cueFor(q.clip, SoundMoments::Frame(moments_, q.triggerContact))) {
            chosen.push_back({cue, soundName(*cue), q.volume, q.source});
            if (cue->positional) placed.push_back(q.source);
        }
    queued_.clear();
    return chosen;
}

void DesktopAudio::update(bool adCovers) {
    if (!device_) return;
    std::vector<std::uint64_t> placed;
    std::vector<Chosen> chosen = chooseQueued(placed);
    moments_.endFrame();
    const std::vector<Presented> presented = choosePresented(chosen);
    // Sounds still playing from earlier frames need their positions too, beside the new ones
    // already in the list.
    for (const Playing& p : tracked_)
        if (p.cue->positional) placed.push_back(p.source);
    const WorldState w = world_.read(engine_, placed);
    // One lock for the new sounds and where they are: the first block
    // mixed already places them.
    DeviceLock lock(device_);
    for (const Chosen& c : chosen) start(*c.cue, c.name, c.volume, false, c.source);
    for (const Presented& p : presented) startPresented(p);
    // Comes after the starts, so sounds begun in this frame are already known to the mixer and
    // stay tracked.
    std::erase_if(tracked_, [this](const Playing& p) { return !mixer_.plays(p.source); });
    // Acts only when the ad comes or goes; otherwise the hold would be applied again every frame.
    if (adCovers != adHeld_) {
        adHeld_ = adCovers;
        applyHold();
    }
    applyWorld(w);
}

std::vector<Presented> DesktopAudio::choosePresented(std::vector<Chosen>& chosen) {
    if (std::any_of(chosen.begin(), chosen.end(), [](const Chosen& c) { return c.cue->kind == sound::CueKind::Footstep; }))
        cues_.scriptStepped();
    bool replacesClick = false;
    std::vector<Presented> presented = cues_.frame(replacesClick);
    // The click is taken out before anything starts, so it is not heard under the sound that
    // replaces it.
    if (replacesClick)
        std::erase_if(chosen, [](const Chosen& c) { return sound::isClick(*c.cue); });
    return presented;
}

// A name the bank does not have is skipped. Source 0 means a sound with no place in the world, so
// it gets no position.
void DesktopAudio::startPresented(const Presented& p) {
    sound::PlayRequest r;
    r.sound = bank_->find(p.sound);
    if (!r.sound) return;
    r.channel = p.channel;
    r.gain = p.gain;
    r.source = p.source;
    r.positional = p.source != 0;
    r.pausesWithGame = p.channel != sound::Channel::Interface;
    mixer_.play(r);
    if (r.positional) mixer_.setSourcePosition(p.source, p.at);
}

void DesktopAudio::applyWorld(const WorldState& w) {
    mixer_.setListener(w.listener, w.listenerRight);
    mixer_.setGamePaused(w.paused);
    mixer_.setDucked(w.ducked);
    mixer_.setMusicOn(w.musicOn);
    // Volumes are applied only when the stored ones changed, so a level set through
    // setChannelVolume() stays until then.
    if (w.volumesChanged) applyVolumes(*w.volumesChanged);
    for (const SourceState& s : w.sources) {
        mixer_.setSourcePosition(s.id, s.position);
        // The drive is set only when the tracked cue is an engine and the world also reports an
        // engine there; another sound from the same source keeps its pitch and gain.
        const bool engine = std::any_of(tracked_.begin(), tracked_.end(), [&s](const Playing& p) {
            return p.source == s.id && p.cue->kind == sound::CueKind::Engine;
        });
        if (engine && s.engine) mixer_.setSourceDrive(s.id, s.rate, s.gain);
    }
    // Stored before the loop below, because tuneFor() reads it.
    indoors_ = w.indoors;
    // Walking in or out of the rooms crossfades the game scene's tune.
    if (!musicTune_) return;
    // With "city" playing and the player now inside, tuneFor() gives "indoors"; the names differ,
    // so the music restarts under the same source and volume. The restart bypasses start(), so
    // nothing is added to the list being walked.
    for (const Playing& p : tracked_)
        if (p.source == musicSource_ && p.cue->kind == sound::CueKind::Music && std::strcmp(tuneFor(*p.cue), musicTune_) != 0) {
            startMusic(*p.cue, musicVolume_, musicSource_);
            return;
        }
}

void DesktopAudio::applyVolumes(const StoredVolumes& v) {
    // Stored volumes are percentages: 80 becomes a gain of 0.8.
    mixer_.setMasterVolume(static_cast<float>(v.master) / 100.0f);
    mixer_.setChannelVolume(sound::Channel::Music, static_cast<float>(v.music) / 100.0f);
    // The interface follows the effects' setting; it has no key of its own.
    mixer_.setChannelVolume(sound::Channel::Effects, static_cast<float>(v.effects) / 100.0f);
    mixer_.setChannelVolume(sound::Channel::Interface, static_cast<float>(v.effects) / 100.0f);
}

void DesktopAudio::setChannelVolume(sound::Channel channel, int percent) {
    if (!device_) return;
    DeviceLock lock(device_);
    // Out-of-range values are held to the ends: 130 gives 1 and -5 gives 0.
    mixer_.setChannelVolume(channel, static_cast<float>(std::clamp(percent, 0, 100)) / 100.0f);
}

void DesktopAudio::setMasterVolume(int percent) {
    if (!device_) return;
    DeviceLock lock(device_);
    mixer_.setMasterVolume(static_cast<float>(std::clamp(percent, 0, 100)) / 100.0f);
}

void DesktopAudio::pauseAll() {
    if (!device_) return;
    DeviceLock lock(device_);
    // Losing the focus has its own flag beside the ad's, so that ending one hold does not lift the
    // other.
    focusHeld_ = true;
    applyHold();
}

void DesktopAudio::resumeAll() {
    if (!device_) return;
    {
        // The lock covers only the flag and the mixer; it is released before the device itself is
        // unpaused.
        DeviceLock lock(device_);
        focusHeld_ = false;
        applyHold();
    }
    // A browser holds a page's sound until the player first touches it;
    // unpausing the device again from that touch lets it start.
    SDL_PauseAudioDevice(device_, 0);
}

// Call with the device locked. Sound goes on only when neither hold is left: if an ad closes while
// the window is out of focus, the mixer stays paused until the focus returns.
void DesktopAudio::applyHold() {
    if (focusHeld_ || adHeld_) mixer_.pauseAll();
    else mixer_.resumeAll();
}

}  // namespace bc::desktop
