#pragma once
#include <array>
#include <string_view>
#include <vector>

namespace bc::desktop {

// The game's sounds are short generated tones chosen by the clip's name.
enum class Tone { Click, Chime, Footsteps, Coin, Music, Engine, Blip, Count };

// "ButtonClick" -> Click, "BgMusic" -> Music, "Coin" -> Coin, ... ; a name
// that says nothing known gets a soft blip.
Tone toneForClip(std::string_view clip);

// Mono float samples of every tone, generated once. Footsteps, the engine
// hum and the music are made to loop without a seam.
class ToneBank {
public:
    explicit ToneBank(int sampleRate);
    const std::vector<float>& samples(Tone tone) const { return tones_[static_cast<std::size_t>(tone)]; }
    int sampleRate() const { return rate_; }

private:
    int rate_;
    std::array<std::vector<float>, static_cast<std::size_t>(Tone::Count)> tones_;
};

}  // namespace bc::desktop
