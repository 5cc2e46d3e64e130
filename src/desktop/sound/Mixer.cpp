/*
 * Keeps a list of voices and sums them into a stereo buffer one block at a time. The play, stop
 * and pause calls set a voice's state and fade target; render then moves the fades, gains and
 * replay positions and drops the voices that have finished. A stopped voice therefore stays in the
 * list until a render has faded it to silence. Volumes, listener, ducking and pause flags are
 * shared by the voices and read afresh for each block, so a change is heard from the next one.
 */
#include "desktop/sound/Mixer.h"

#include <algorithm>
#include <cmath>

namespace bc::sound {
namespace {

constexpr std::size_t kMaxVoices = 32;
// Fading voices still count towards the size of the list, so a burst of plays needs this headroom
// while they die away.
constexpr std::size_t kFadingRoom = 8;  // voices fading out beyond the limit
constexpr float kLimit = 0.9f;

// Volumes are heard roughly by the square of the slider.
float curve(float volume) {
    // Slider 0.5 gives 0.25; with the master at 0.5 as well, the product is 0.0625.
    const float v = std::clamp(volume, 0.0f, 1.0f);
    return v * v;
}

float seconds(std::size_t frames) { return static_cast<float>(frames) / static_cast<float>(kRate); }

// Moves towards the target by at most maxStep and lands on it exactly, so comparing a fade with
// its target or with 0 is reliable.
float approach(float now, float target, float maxStep) {
    return now < target ? std::min(target, now + maxStep) : std::max(target, now - maxStep);
}

}  // namespace

void Mixer::fadeTo(Voice& v, float target, float secs) {
    v.fadeTarget = target;
    // The step is per frame and sized for the whole way from 0 to 1, so a fade that starts halfway
    // takes half the time. The floor of one frame prevents a division by zero.
    v.fadeStep = 1.0f / std::max(1.0f, secs * static_cast<float>(kRate));
}

// Source 0 is shared by sounds without a source, so it is exempt from the stop below, which would
// otherwise fade all of them.
void Mixer::play(const PlayRequest& request) {
    if (!request.sound || request.sound->empty()) return;
    // A looping play is what its source plays now; a one-off sounds beside it.
    if (request.loop && request.source != 0) stop(request.source);
    if (voices_.size() >= kMaxVoices) {
        // The oldest one-off fades out to make room (the music and loops carry on).
        auto oldest = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.request.loop && !v.stopping; });
        if (oldest != voices_.end()) {
            oldest->stopping = true;
            fadeTo(*oldest, 0, kStopFade);
        }
    }
    // Past the headroom the front voice goes at once, without a fade.
    if (voices_.size() >= kMaxVoices + kFadingRoom) voices_.erase(voices_.begin());
    Voice v;
    v.request = request;
    v.drive = v.driveTarget = request.drive;
    // A held voice has both fade and target at 0, so mixVoice leaves its position at the start
    // until setGamePaused lets it go.
    v.held = request.pausesWithGame && gamePaused_;  // starts when the game goes on
    fadeTo(v, v.held ? 0.0f : 1.0f, kStartFade);
    voices_.push_back(v);
}

void Mixer::playMusic(const Samples* tune, float gain, std::uint64_t source) {
    if (!tune || tune->empty()) return;
    // The same tune carries on under its new source, even when the scene
    // that played it has just stopped it on the way out.
    auto same = std::find_if(voices_.begin(), voices_.end(), [tune](const Voice& v) { return v.music && v.request.sound == tune; });
    // Stays null when the tune is new, so the loop below fades out all other music.
    const Voice* keep = same == voices_.end() ? nullptr : &*same;
    for (Voice& v : voices_)
        if (v.music && !v.stopping && &v != keep) {
            v.stopping = true;
            fadeTo(v, 0, kCrossfade);
        }
    // Reviving the voice keeps its position, and the fade climbs from wherever it had fallen to.
    // Clearing stopping keeps render from erasing it.
    if (same != voices_.end()) {
        same->request.source = source;
        same->request.gain = gain;
        same->stopping = false;
        fadeTo(*same, 1, kMusicStop);
        return;
    }
    Voice v;
    v.request = {tune, Channel::Music, gain, true, source, false, false, 1};
    v.music = true;
    fadeTo(v, 1, kCrossfade);
    voices_.push_back(v);
}

void Mixer::stop(std::uint64_t source) {
    for (Voice& v : voices_)
        if (v.request.source == source && !v.stopping) {
            v.stopping = true;
            fadeTo(v, 0, v.music ? kMusicStop : kStopFade);
        }
}

// Stays true for a stopped source until render has erased its voices.
bool Mixer::plays(std::uint64_t source) const {
    return std::any_of(voices_.begin(), voices_.end(), [source](const Voice& v) { return v.request.source == source; });
}

// Voices already fading get the short fade too, which cuts a long music crossfade short.
void Mixer::stopAll() {
    for (Voice& v : voices_) {
        v.stopping = true;
        fadeTo(v, 0, kStopFade);
    }
}

void Mixer::setListener(Point position, Point right) {
    listener_ = position;
    listenerRight_ = right;
}

// Reaches just the voices already in the list. A new voice sits at the origin, so a positional
// sound needs this call between play and the next render.
void Mixer::setSourcePosition(std::uint64_t source, Point position) {
    for (Voice& v : voices_)
        if (v.request.source == source) v.point = position;
}

void Mixer::setSourceDrive(std::uint64_t source, float rate, float gain) {
    for (Voice& v : voices_)
        if (v.request.source == source) {
            // The targets are approached in mixVoice by up to 2 per second, so loudness takes half
            // a second from 0 to 1.
            v.rateTarget = std::clamp(rate, 0.25f, 4.0f);
            v.driveTarget = std::clamp(gain, 0.0f, 1.0f);
        }
}

void Mixer::setChannelVolume(Channel channel, float volume) { volumes_[static_cast<std::size_t>(channel)] = std::clamp(volume, 0.0f, 1.0f); }

void Mixer::setMasterVolume(float volume) { master_ = std::clamp(volume, 0.0f, 1.0f); }

void Mixer::setGamePaused(bool paused) {
    if (paused == gamePaused_) return;
    gamePaused_ = paused;
    for (Voice& v : voices_)
        if (v.request.pausesWithGame && !v.music && !v.stopping) {
            v.held = paused;
            fadeTo(v, paused ? 0.0f : 1.0f, kStopFade);
        }
}

// Works out the gains a voice should reach by the end of the block, without its fade, which
// mixVoice applies per frame.
void Mixer::targetGains(const Voice& v, float& left, float& right) const {
    float gain = v.request.gain * curve(master_) * curve(volumes_[static_cast<std::size_t>(v.request.channel)]);
    if (v.music) gain *= musicOn_ ? duck_ : 0.0f;
    gain *= v.drive;
    if (!v.request.positional) {
        left = right = gain;
        return;
    }
    const float dx = v.point.x - listener_.x, dy = v.point.y - listener_.y, dz = v.point.z - listener_.z;
    const float distance = std::sqrt(dx * dx + dy * dy + dz * dz);
    // Full up close, then falling with distance, gone at the far distance.
    gain *= kNearDistance / std::max(kNearDistance, distance);
    // The first factor never reaches 0 by itself, so this one takes the last 18 metres down to
    // silence. At 20 m the gain is 4/20 = 0.2 and this factor is 1; at 51 m it is 9/18 = 0.5.
    gain *= std::clamp((kFarDistance - distance) / (kFarDistance * 0.3f), 0.0f, 1.0f);
    // Too close to the listener there is no usable direction, so the sound is centred.
    const float side = distance > 0.01f ? (dx * listenerRight_.x + dy * listenerRight_.y + dz * listenerRight_.z) / distance : 0.0f;
    // Constant power across the stereo field, as loud as a centred sound in the middle.
    const float angle = (std::clamp(side, -1.0f, 1.0f) * 0.8f + 1.0f) * kTwoPi / 8;
    // Side 0 gives 45 degrees and a gain of 1 in both ears. Side 1 gives 81 degrees, about 0.22
    // left and 1.40 right, so the far ear still hears something.
    left = gain * std::cos(angle) * 1.41421356f;
    right = gain * std::sin(angle) * 1.41421356f;
}

void Mixer::mixVoice(Voice& v, float* out, std::size_t frames) {
    const Samples& s = *v.request.sound;
    const double length = static_cast<double>(s.size());
    float left, right;
    targetGains(v, left, right);
    const float startRate = v.rate;
    v.rate = approach(v.rate, v.rateTarget, seconds(frames) * 2.0f);
    v.drive = approach(v.drive, v.driveTarget, seconds(frames) * 2.0f);
    // Gains and replay speed glide across the block, so nothing steps.
    const float dl = (left - v.left) / static_cast<float>(frames), dr = (right - v.right) / static_cast<float>(frames);
    const float drate = (v.rate - startRate) / static_cast<float>(frames);
    float l = v.left, r = v.right, rate = startRate;
    for (std::size_t i = 0; i < frames; ++i) {
        if (v.fade != v.fadeTarget) v.fade = approach(v.fade, v.fadeTarget, v.fadeStep);
        l += dl;
        r += dr;
        rate += drate;
        // The fade has already moved above, so a held voice sounds until it is silent and only
        // then stops advancing.
        if (v.held && v.fade <= 0) continue;  // paused: the place in the sound is kept
        if (v.position >= length) {
            if (!v.request.loop) break;
            v.position -= length;
        }
        const auto at = static_cast<std::size_t>(v.position);
        const float frac = static_cast<float>(v.position - static_cast<double>(at));
        // The last sample of a loop blends into the first, so the seam does not click; a one-off
        // blends into silence. Position 2.25 gives three quarters of sample 2 and one quarter of
        // sample 3.
        const float next = at + 1 < s.size() ? s[at + 1] : (v.request.loop ? s[0] : 0.0f);
        const float x = (s[at] + (next - s[at]) * frac) * v.fade;
        out[2 * i] += x * l;
        out[2 * i + 1] += x * r;
        v.position += rate;
    }
    v.left = left;
    v.right = right;
}

void Mixer::render(float* out, std::size_t frames) {
    std::fill(out, out + 2 * frames, 0.0f);
    // Returns before any voice advances, so each resumes from where it was.
    if (allPaused_ && outputFade_ <= 0) return;
    duck_ = approach(duck_, ducked_ ? kDuckedMusic : 1.0f, seconds(frames) / 0.3f);
    for (Voice& v : voices_) {
        // A voice that has not sounded yet takes its gains at once. Its fade already softens the
        // start, and gliding up from 0 as well would dull the attack.
        if (v.left == 0 && v.right == 0 && v.fade == 0 && !v.stopping && !v.held) targetGains(v, v.left, v.right);
        mixVoice(v, out, frames);
    }
    std::erase_if(voices_, [](const Voice& v) {
        return (v.stopping && v.fade <= 0) || (!v.request.loop && v.position >= static_cast<double>(v.request.sound->size()));
    });
    // The output fades out and in when everything is held; the limiter
    // catches sudden peaks at once and lets go slowly.
    const float release = std::exp(-1.0f / (0.2f * static_cast<float>(kRate)));
    const float fadeStep = 1.0f / (kStopFade * static_cast<float>(kRate));
    for (std::size_t i = 0; i < frames; ++i) {
        outputFade_ = approach(outputFade_, allPaused_ ? 0.0f : 1.0f, fadeStep);
        const float peak = std::max(std::abs(out[2 * i]), std::abs(out[2 * i + 1]));
        // A peak of 1.8 gives a gain of 0.5 and comes out at 0.9. Both ears share the gain, so the
        // stereo image does not shift.
        limiter_ = std::max(peak, limiter_ * release);
        const float gain = outputFade_ * (limiter_ > kLimit ? kLimit / limiter_ : 1.0f);
        out[2 * i] *= gain;
        out[2 * i + 1] *= gain;
    }
}

}  // namespace bc::sound
