#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/physics/ColliderShape.h"

namespace bc {

class GameObject;
class MeshRenderer;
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
//
// It keeps its target in sight: when solid scenery (a wall, a closed door)
// stands between the target and that place, the camera comes in at once to
// just in front of it, never nearer than minimumDistance, and eases back
// out at easeOutSpeed once the way is clear. Only still things block the
// view: colliders of the target's own object tree, and of anything that
// moves by itself (a rigid body, a character motor or a navigation agent on
// its object or a parent: the family walking along, a car, a ball), are
// looked through, as are triggers and layers outside lineOfSightMask. With
// sceneryBlocksView the boxes drawn on still objects (MeshRenderer boxes)
// hide the target as well, for places built as what the eye sees, without
// colliders; a drawn box round the target itself does not count. The
// pull-in also works while the game is paused (it eases out in real time),
// so a frozen view never shows a wall either.
class OrbitCamera : public Behaviour {
public:
    BC_COMPONENT(OrbitCamera, Behaviour)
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
    std::uint32_t lineOfSightMask() const { return lineOfSightMask_; }
    void setLineOfSightMask(std::uint32_t layers) { lineOfSightMask_ = layers; }
    bool sceneryBlocksView() const { return sceneryBlocksView_; }
    void setSceneryBlocksView(bool on) { sceneryBlocksView_ = on; }
    float minimumDistance() const { return minimumDistance_; }
    void setMinimumDistance(float metres) { minimumDistance_ = metres; }
    float easeOutSpeed() const { return easeOutSpeed_; }
    void setEaseOutSpeed(float metresPerSecond) { easeOutSpeed_ = metresPerSecond; }

    // Where the camera wants to be for the current target and orientation
    // (its own position when it has no live target).
    Vec3 desiredPosition() const;
    // Moves straight to the desired place (or in front of what hides the
    // target from there) and faces the target now.
    void snapToTarget();
    // The free distance from `origin` along the unit `direction`, up to
    // `length`, before something that hides the target.
    float clearDistance(const Vec3& origin, const Vec3& direction, float length);

    void lateUpdate() override;

protected:
    void onEnable() override { snapPending_ = true; }

private:
    bool hasLiveTarget() const;
    bool blocksView(const GameObject& o) const;
    float clearOfColliders(const Vec3& origin, const Vec3& direction, float length);
    float clearOfScenery(const Vec3& origin, const Vec3& direction, float length);
    void collectScenery();
    bool seesTargetFrom(const Vec3& at);
    // Puts the camera at `followed`, nearer the target when the view from
    // there is hidden, and faces the target; `realDt` paces the ease out.
    void place(const Vec3& followed, float realDt, bool snap);

    Transform* target_ = nullptr;
    Transform* orientation_ = nullptr;
    float distance_ = 4.0f;
    float height_ = 1.5f;
    float followSpeed_ = 6.0f;
    std::uint32_t lineOfSightMask_ = 0xFFFFFFFFu;
    bool sceneryBlocksView_ = false;
    float minimumDistance_ = 0.8f;
    float easeOutSpeed_ = 4.0f;
    bool snapPending_ = true;
    // The unblocked place the camera follows, where it last put itself (to
    // notice when a script moved it) and how far out from the target it
    // may be (infinite while nothing blocks).
    Vec3 followed_{0, 0, 0};
    Vec3 placed_{0, 0, 0};
    float reach_ = kUnlimited;
    // The drawn boxes of the scene, gathered again when objects come or go
    // (the count or the newest object changed), each with its world box and
    // a sphere round it, worked out again only when its transform moved.
    struct SceneryBox {
        MeshRenderer* renderer = nullptr;
        std::uint64_t seenVersion = ~std::uint64_t{0};
        ColliderShape box;
        float reach = 0;  // a little more than the box's half diagonal
    };
    std::vector<SceneryBox> scenery_;
    std::size_t sceneryObjectCount_ = 0;
    std::uint64_t sceneryNewestId_ = 0;
    static constexpr float kUnlimited = 1e30f;
};

}  // namespace bc
