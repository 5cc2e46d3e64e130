#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "desktop/ToneBank.h"
#include "platform/DebugLog.h"
#include "platform/Services.h"

namespace bc::desktop {

// The audio output of the desktop: each play of an audio source becomes a
// generated tone mixed on SDL's audio thread. A looping play replaces what
// its source was playing; a one-off plays beside it; stop() silences the
// source. Without a sound device it stays silent and
// says so once in the log.
class ToneAudio : public AudioOutput {
public:
    explicit ToneAudio(DebugLog& log);
    ~ToneAudio() override;
    ToneAudio(const ToneAudio&) = delete;
    ToneAudio& operator=(const ToneAudio&) = delete;

    bool isOpen() const { return device_ != 0; }
    void play(const std::string& clip, float volume, bool loop, std::uint64_t sourceId) override;
    void stop(std::uint64_t sourceId) override;
    // Silences the whole output (the window lost the focus) or lets it play on.
    void setPaused(bool paused);

private:
    struct Voice {
        const std::vector<float>* samples;
        std::size_t position;
        float gain;
        bool loop;
        std::uint64_t source;
    };
    static void callback(void* self, std::uint8_t* stream, int bytes);
    void mix(float* out, std::size_t frames);

    std::uint32_t device_ = 0;
    std::unique_ptr<ToneBank> bank_;
    std::vector<Voice> voices_;  // guarded by the SDL audio device lock
};

}  // namespace bc::desktop
