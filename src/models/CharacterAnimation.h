#pragma once
// Which clips a character plays, how far into them and how fast, from what
// the scripts set on its Animator and how fast it really moves. Runs the
// same headless and in the window; it loads no file, taking clip lengths
// and strides from the model catalogue.
#include <array>
#include <string>

#include "models/ModelCatalog.h"
#include "platform/Math.h"

namespace bc {
class Animator;
}

namespace bc::models {

struct ClipPlay {
    const ClipSpec* clip = nullptr;
    float time = 0.0f;
    float rate = 1.0f;
    float weight = 0.0f;
};

class CharacterAnimation {
public:
    static constexpr float kFadeSeconds = 0.25f;

    explicit CharacterAnimation(const ModelSpec& model);

    // One frame: `position` is where the character stands now (world
    // space); its change over the last frames is the speed walk and run
    // follow.
    void update(const Animator* animator, Vec3 position, float dt);

    const ClipPlay& base() const { return base_; }        // the legs and, unless layered over, the rest
    const ClipPlay& fading() const { return fading_; }    // the clip base replaced, fading out
    const ClipPlay& upper() const { return upper_; }      // over the chest, arms and head
    float speed() const { return speed_; }
    const ModelSpec& model() const { return model_; }

private:
    void measureSpeed(Vec3 position, float dt);
    const ClipSpec* chooseBase(const Animator* animator);
    const ClipSpec* chooseUpper(const Animator* animator) const;
    void setBase(const ClipSpec* clip);
    void advance(ClipPlay& play, float dt) const;

    const ModelSpec& model_;
    ClipPlay base_, fading_, upper_;
    const ClipSpec* upperTarget_ = nullptr;
    bool wasSitting_ = false, wasPicking_ = false, started_ = false;
    const ClipSpec* oneShot_ = nullptr;  // a move that plays to its end first
    // Twelve frames at 60 Hz hold exactly ten 50 Hz physics steps, so a
    // steady walk measures steady.
    static constexpr int kWindow = 12;
    std::array<Vec3, kWindow + 1> positions_{};
    std::array<float, kWindow> steps_{};
    int filled_ = 0;
    float speed_ = 0.0f;
};

// The clip an Animator parameter or state stands for, and on which layer:
// one table for every name the scripts set.
struct AnimatorClip {
    const char* name;  // parameter (true or non-zero) or state name
    const char* clip;
    bool upperBody;
};
const std::vector<AnimatorClip>& animatorClips();

}  // namespace bc::models
