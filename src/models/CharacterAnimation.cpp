/*
 * Chooses and times a character's clips from its Animator and from how far it really moves. Each
 * update measures the speed, picks the base clip, blends it with the one before, sets its rate and
 * advances both; the upper-body clip then follows with its own weight. The order matters: the
 * choice needs this frame's speed, and the rate needs the clip just chosen. Sitting, standing up
 * and picking up are noticed as changes from the last update, so every frame must pass through
 * here.
 */
#include "models/CharacterAnimation.h"

#include <algorithm>
#include <cmath>

#include "platform/Animator.h"

namespace bc::models {
namespace {

// Below this a character stands; a jump longer than this in one frame is
// a placement, not a step.
constexpr float kStandingSpeed = 0.2f;
constexpr float kPlacement = 1.0f;
// Faster than this many times its walk a character starts to run, slower
// than the second it walks again: between them it keeps its gait, so a
// speed that wavers at the edge does not flick between the two.
constexpr float kRunAbove = 1.7f, kWalkBelow = 1.5f;

// An entry counts as on through a non-zero parameter or through the current state of the same
// name.
bool isSet(const Animator& a, const char* name) {
    return a.getFloat(name) != 0.0f || a.currentState() == name;
}

}  // namespace

// Parameters first, then the states scripts play by name; the first set
// entry of each layer wins.
const std::vector<AnimatorClip>& animatorClips() {
    // Row order is priority within a layer: with both "sit" and "talk" set, a rig that has the
    // clip plays "sit_idle".
    static const std::vector<AnimatorClip> table = {
        {"sit", "sit_idle", false},      {"drive", "drive", false},        {"talk", "talk", false},
        {"kick", "kick", false},         {"celebrate", "celebrate", false}, {"sad", "sad", false},
        {"call", "phone_call", true},    {"give", "give", true},           {"calculate", "calculate", true},
        {"witdraw", "calculate", true},  {"pass", "pass", true},           {"push", "push", true},
        {"Pick", "carry", true},         {"WalkWith", "carry", true},      {"coffee", "carry", true},
        {"WaterBucket", "carry", true},  {"Hammer", "hammer", true},       {"wave", "wave", true},
    };
    return table;
}

CharacterAnimation::CharacterAnimation(const ModelSpec& model) : model_(model) {}

void CharacterAnimation::measureSpeed(Vec3 position, float dt) {
    // Height is left out, so riding a lift does not look like walking.
    position.y = 0;
    // A first call, a jump or a frame without time empties the window, so the old place never
    // counts towards the new speed.
    if (!started_ || glm::length(position - positions_[0]) > kPlacement || dt <= 0) {
        filled_ = 0;
        speed_ = 0;
        positions_[0] = position;
        started_ = true;
        return;
    }
    // Shifting from the far end keeps each value until it has been moved. There is one more
    // position than steps, since a step lies between two positions.
    for (int i = kWindow; i > 0; --i) positions_[i] = positions_[i - 1];
    for (int i = kWindow - 1; i > 0; --i) steps_[i] = steps_[i - 1];
    positions_[0] = position;
    steps_[0] = dt;
    filled_ = std::min(filled_ + 1, kWindow);
    float seconds = 0;
    for (int i = 0; i < filled_; ++i) seconds += steps_[i];
    // The straight distance across the window over its time smooths uneven frames: 0.15 units in
    // 0.06 seconds gives 2.5.
    speed_ = seconds > 0 ? glm::length(positions_[0] - positions_[filled_]) / seconds : 0.0f;
}

const ClipSpec* CharacterAnimation::chooseBase(const Animator* animator) {
    const Rig rig = model_.rig;
    const bool sitting = animator && animator->getBool("sit");
    const bool picking = animator && animator->getBool("Pick");
    if (sitting && !wasSitting_) oneShot_ = findClipSpec(rig, "sit_down");
    if (!sitting && wasSitting_) oneShot_ = findClipSpec(rig, "stand_up");
    // A pick-up begun while sitting is still remembered below, so standing up later does not start
    // this clip.
    if (picking && !wasPicking_ && !sitting) oneShot_ = findClipSpec(rig, "pick_up");
    wasSitting_ = sitting;
    wasPicking_ = picking;

    const bool moving = speed_ > kStandingSpeed && !sitting;
    // Movement cuts a one-shot short, or the character would slide along while still getting up.
    if (moving) oneShot_ = nullptr;
    // The time belongs to the one-shot only once it is the base clip; before that it is another
    // clip's time.
    if (oneShot_ && base_.clip == oneShot_ && base_.time >= oneShot_->seconds) oneShot_ = nullptr;
    if (oneShot_) return oneShot_;
    if (moving) {
        const ClipSpec* walk = findClipSpec(rig, "walk");
        const ClipSpec* run = findClipSpec(rig, "run");
        // With a walk of 1.4 units per second, running starts above 2.38 and ends at 2.1 or below;
        // at 2.2 the gait stays. The walk clip is dereferenced, so a rig that moves must have one.
        const float edge = (base_.clip == run ? kWalkBelow : kRunAbove) * groundSpeed(*walk, model_);
        const bool runs = (animator && animator->getBool("run")) || speed_ > edge;
        return runs && run ? run : walk;
    }
    if (animator)
        for (const AnimatorClip& entry : animatorClips())
            if (!entry.upperBody && isSet(*animator, entry.name))
                if (const ClipSpec* clip = findClipSpec(rig, entry.clip)) return clip;
    return findClipSpec(rig, "idle");
}

const ClipSpec* CharacterAnimation::chooseUpper(const Animator* animator) const {
    if (!animator) return nullptr;
    // The first set entry ends the search even if the rig lacks its clip; chooseBase goes on to
    // the next entry instead.
    for (const AnimatorClip& entry : animatorClips())
        if (entry.upperBody && isSet(*animator, entry.name)) return findClipSpec(model_.rig, entry.clip);
    return nullptr;
}

void CharacterAnimation::setBase(const ClipSpec* clip) {
    if (clip == base_.clip) return;
    // Only one older clip is kept, so a change in the middle of a fade drops the clip that was
    // fading.
    fading_ = base_;
    // The very first clip has nothing to blend with and starts at full weight. Between two
    // striding clips the phase carries over: 0.3 of 1.2 seconds becomes 0.2 of 0.8.
    base_ = ClipPlay{clip, 0.0f, 1.0f, base_.clip ? 0.0f : 1.0f};
    // Walking into running (and back) keeps the feet in step.
    if (fading_.clip && clip && fading_.clip->stride > 0 && clip->stride > 0)
        base_.time = fading_.time / fading_.clip->seconds * clip->seconds;
}

void CharacterAnimation::advance(ClipPlay& play, float dt) const {
    if (!play.clip) return;
    play.time += dt * play.rate;
    // The remainder keeps the overshoot: 1.25 in a clip of 1.2 seconds goes on at 0.05. A clip
    // that does not loop holds its end.
    if (play.clip->loops) play.time = std::fmod(play.time, play.clip->seconds);
    else play.time = std::min(play.time, play.clip->seconds);
}

void CharacterAnimation::update(const Animator* animator, Vec3 position, float dt) {
    measureSpeed(position, dt);
    setBase(chooseBase(animator));
    if (base_.clip && base_.clip->stride > 0) {
        const float clipSpeed = groundSpeed(*base_.clip, model_);
        // Matching the rate to the ground speed keeps the feet from sliding: speed 2.1 on a clip
        // made for 1.4 plays at 1.5.
        base_.rate = clipSpeed > 0 ? std::clamp(speed_ / clipSpeed, 0.25f, 3.0f) : 1.0f;
    } else {
        base_.rate = 1.0f;
    }
    const float fade = dt / kFadeSeconds;
    base_.weight = std::min(1.0f, base_.weight + fade);
    fading_.weight = std::max(0.0f, fading_.weight - fade);
    // Dropping the clip at zero weight stops it from being advanced further.
    if (fading_.weight <= 0.0f) fading_.clip = nullptr;
    advance(base_, dt);
    advance(fading_, dt);

    const ClipSpec* wanted = chooseUpper(animator);
    // A new gesture takes over the current weight at once, without a blend between the two; from
    // nothing it rises from 0.
    if (wanted && wanted != upper_.clip) upper_ = ClipPlay{wanted, 0.0f, 1.0f, upper_.clip ? upper_.weight : 0.0f};
    // A script that sets the upper layer's weight itself has the last word.
    const float full = animator && animator->layerCount() > 1 ? std::clamp(animator->getLayerWeight(1), 0.0f, 1.0f) : 1.0f;
    // When no gesture is wanted the old clip stays and plays on while its weight falls.
    upper_.weight = wanted ? std::min(full, upper_.weight + fade) : std::max(0.0f, upper_.weight - fade);
    if (upper_.weight <= 0.0f) upper_.clip = nullptr;
    advance(upper_, dt);
}

}  // namespace bc::models
