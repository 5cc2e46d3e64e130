/*
 * Turns play requests into voices and sums them into SDL's mono float stream. The game's side
 * edits voices_ in play() and stop(), while SDL's audio thread reads it in mix(); SDL holds the
 * device lock around the callback, so those edits take the same lock. When no device opens,
 * device_ stays 0 and play(), stop() and setPaused() do nothing.
 */
#include "desktop/ToneAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace bc::desktop {
namespace {

constexpr std::size_t kMaxVoices = 24;

// Music sits under everything else.
float toneGain(Tone tone) {
    switch (tone) {
        case Tone::Music: return 0.5f;
        case Tone::Engine: return 0.5f;
        default: return 0.8f;
    }
}

}  // namespace

ToneAudio::ToneAudio(DebugLog& log) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log.info(std::string("no sound device, the game runs silent (") + SDL_GetError() + ")");
        return;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = &ToneAudio::callback;
    want.userdata = this;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        log.info(std::string("no sound device, the game runs silent (") + SDL_GetError() + ")");
        return;
    }
    // SDL opens a device paused, so the bank is ready before the first callback.
    bank_ = std::make_unique<ToneBank>(have.freq);
    SDL_PauseAudioDevice(device_, 0);
}

ToneAudio::~ToneAudio() {
    // Closing ends the callbacks before bank_ and voices_ are destroyed.
    if (device_) SDL_CloseAudioDevice(device_);
}

void ToneAudio::play(const std::string& clip, float volume, bool loop, std::uint64_t sourceId) {
    if (!device_) return;
    Tone tone = toneForClip(clip);
    SDL_LockAudioDevice(device_);
    // A looping clip is what its source plays now; a one-off sounds beside
    // whatever the source plays (a click over the music).
    if (loop && sourceId != 0)
        std::erase_if(voices_, [sourceId](const Voice& v) { return v.source == sourceId; });
    // At the limit the oldest voice gives way, looping or not.
    if (voices_.size() >= kMaxVoices) voices_.erase(voices_.begin());
    // The voice points into bank_, whose samples stay put after construction. Music at volume 0.6
    // gets a gain of 0.6 * 0.5 = 0.3.
    voices_.push_back({&bank_->samples(tone), 0, std::clamp(volume, 0.0f, 1.0f) * toneGain(tone), loop, sourceId});
    SDL_UnlockAudioDevice(device_);
}

void ToneAudio::stop(std::uint64_t sourceId) {
    if (!device_) return;
    SDL_LockAudioDevice(device_);
    std::erase_if(voices_, [sourceId](const Voice& v) { return v.source == sourceId; });
    SDL_UnlockAudioDevice(device_);
}

void ToneAudio::callback(void* self, std::uint8_t* stream, int bytes) {
    static_cast<ToneAudio*>(self)->mix(reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float));
}

void ToneAudio::mix(float* out, std::size_t frames) {
    std::fill(out, out + frames, 0.0f);
    for (Voice& v : voices_) {
        const std::vector<float>& s = *v.samples;
        // The empty check keeps a looping voice from reading s[0] of an empty tone.
        for (std::size_t i = 0; i < frames && !s.empty(); ++i) {
            if (v.position >= s.size()) {
                if (!v.loop) break;
                v.position = 0;
            }
            out[i] += s[v.position++] * v.gain;
        }
    }
    std::erase_if(voices_, [](const Voice& v) { return !v.loop && v.position >= v.samples->size(); });
    // Voices add up, so several loud ones can pass full scale.
    for (std::size_t i = 0; i < frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void ToneAudio::setPaused(bool paused) {
    if (device_) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

}  // namespace bc::desktop
