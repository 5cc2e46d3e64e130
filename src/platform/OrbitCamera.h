#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

namespace bc {

class Transform;

// The third-person camera that follows the steered character: it keeps
// `distance` behind and `height` above its target, behind the heading of
// the smart-follow orientation transform (the target's own heading when
// none is set), and looks at the target. It follows in lateUpdate, easing
// towards that place at followSpeed (per second of game time, 0 to jump
// there), so it holds still while the game is paused. Each time it is
// enabled it jumps straight there at its next lateUpdate (or the first one
// with a target), which is how the scripts make it take up a new target
// afresh (disable, wait, enable) and why a scene does not start with the
// camera sweeping in from where the editor left it.
class OrbitCamera : public Behaviour {
public:
    const char* typeName() const override { return "OrbitCamera"; }
    unsigned hooks() const override { return kLateUpdate; }
    void inspect(FieldList& in) override;

    Transform* target() const { return target_; }
    void setTarget(Transform* target) { target_ = target; }
    Transform* smartFollowOrientation() const { return orientation_; }
    void setSmartFollowOrientation(Transform* orientation) { orientation_ = orientation; }
    float distance() const { return distance_; }
    void setDistance(float d) { distance_ = d; }
    float height() const { return height_; }
    void setHeight(float h) { height_ = h; }
    float followSpeed() const { return followSpeed_; }
    void setFollowSpeed(float perSecond) { followSpeed_ = perSecond; }

    // Where the camera wants to be for the current target and orientation
    // (its own position when it has no live target).
    Vec3 desiredPosition() const;
    // Moves straight to the desired place and faces the target now.
    void snapToTarget();

    void lateUpdate() override;

protected:
    void onEnable() override { snapPending_ = true; }

private:
    bool hasLiveTarget() const;

    Transform* target_ = nullptr;
    Transform* orientation_ = nullptr;
    float distance_ = 4.0f;
    float height_ = 1.5f;
    float followSpeed_ = 6.0f;
    bool snapPending_ = true;
};

}  // namespace bc
