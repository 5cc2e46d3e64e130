/*
 * Turns play and stop calls into entries in the engine's audio record and, when a device is set,
 * into calls on that device. Both get the same source id, so stop() names the source that play()
 * started. Whether a source still plays is worked out from the real-time clock; the device is not
 * asked.
 */
#include "platform/AudioSource.h"

#include "platform/Engine.h"

namespace bc {

void AudioSource::inspect(FieldList& in) {
    in.field("clip", clip_);
    in.field("volume", volume_);
    in.field("loop", loop_);
    in.field("playOnAwake", playOnAwake_);
    in.field("mute", mute_);
}

bool AudioSource::canPlay() const { return isActiveAndEnabled() && !isPendingDestroy(); }

std::uint64_t AudioSource::sourceId() const { return reinterpret_cast<std::uintptr_t>(this); }

void AudioSource::send(const std::string& clip, float volume, bool loop) {
    if (mute_ || clip.empty()) return;
    engine().audio().play(clip, volume, loop, sourceId());
    if (AudioOutput* device = engine().audioDevice()) device->play(clip, volume, loop, sourceId());
}

void AudioSource::play() {
    if (!canPlay()) return;
    if (playing_) stop();
    // The state is set before send() and whatever it decides, so a muted source still counts as
    // playing until playEnds_.
    playing_ = true;
    playEnds_ = engine().time().realtime + clipLength_;
    send(clip_, volume_, loop_);
}

void AudioSource::playOneShot(const std::string& clip, float volumeScale) {
    if (!canPlay()) return;
    // A one-shot leaves playing_ and playEnds_ alone, so isPlaying() does not report it.
    send(clip, volume_ * volumeScale, false);
}

void AudioSource::stop() {
    if (!playing_) return;
    playing_ = false;
    engine().audio().stop(sourceId());
    if (AudioOutput* device = engine().audioDevice()) device->stop(sourceId());
}

bool AudioSource::isPlaying() const {
    return playing_ && (loop_ || engine().time().realtime < playEnds_);
}

void AudioSource::onEnable() {
    if (playOnAwake_) play();
}

void AudioSource::onDisable() { stop(); }

}  // namespace bc
