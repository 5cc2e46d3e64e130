#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/CameraScenery.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/physics/ColliderShape.h"

namespace bc {

class GameObject;
class MeshRenderer;
class Transform;
struct RaycastHit;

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
// so a frozen view never shows a wall either. What it looks through on
// the way to the target (the family, a car) is listed in lookedThrough(),
// for the window to draw see-through.
//
// A target that is a walking character's own object (it carries a
// CharacterMotor) stands on its feet: with aimHeight set, the view treats
// the point that far above them, the head, as the target, as it does a
// character's look-at point, so a view pulled in close by a wall still
// shows faces and not the floor.
//
// Nor does it end inside anything drawn solid: with sceneryBlocksView it
// keeps its near plane (out to its corners) clear of the drawn boxes and of
// the people drawn round (capsules), coming in along its arm until the
// room is free or it is minimumDistance from the target, and stepping
// straight out of what is still too near there.
//
// The view turns on its own only as a person walking behind someone would
// turn: while the target moves, coming in over its first moment of moving,
// towards a heading less than 80 degrees away from where the view looks and
// along which it moves, at most turnRate degrees a second. So a short tap of a key barely turns it,
// walking sideways keeps it (no circles), and turning back towards the
// camera never swings it round. By hand (Input::look(), a mouse drag or a
// pad's right stick) it turns round the target and tilts within limits,
// and Input::zoom() brings it nearer or further, within limits too.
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
    float aimHeight() const { return aimHeight_; }
    void setAimHeight(float metres) { aimHeight_ = metres; }
    float turnRate() const { return turnRate_; }
    void setTurnRate(float degreesPerSecond) { turnRate_ = degreesPerSecond; }

    // The horizontal direction the view looks, in degrees (0 along +Z, 90
    // along +X), and the hand-set zoom (1 at the set distance and height).
    float yaw() const { return glm::degrees(yaw_); }
    float zoom() const { return zoom_; }
    // Turns the view round the target by hand: degrees right, and up (tilt).
    void orbit(Vec2 degrees);
    // Zoom steps: positive nearer.
    void zoomBy(float steps);
    // The root objects of what the view looked through to the target at
    // the last lateUpdate (people, cars); for comparison only.
    const std::vector<const GameObject*>& lookedThrough() const { return lookedThrough_; }

    static constexpr float kNearestZoom = 0.5f;
    static constexpr float kFarthestZoom = 1.6f;

    // The point the view keeps in sight and looks at: the target's
    // position, at aimHeight above it when it is a character's feet. Needs
    // a live target.
    Vec3 aimPoint() const;
    // Where the camera wants to be for the current target and orientation
    // (its own position when it has no live target), round `pivot`.
    Vec3 desiredPosition() const;
    Vec3 desiredPosition(const Vec3& pivot) const;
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
    bool blocksView(const RaycastHit& hit) const;  // the same, told by physics whether it moves
    float clearOfColliders(const Vec3& origin, const Vec3& direction, float length);
    float clearOfScenery(const Vec3& origin, const Vec3& direction, float length);
    // How far the near plane reaches from the eye, to its corners.
    float nearReach() const;
    // Something drawn solid that reaches within `reach` of `eye`, or null.
    const ColliderShape* crowding(const Vec3& eye, float reach);
    Vec3 pushedClear(Vec3 eye);
    // The farthest distance up to `length` along the arm from `from` where
    // the camera has room, not nearer than minimumDistance.
    float roomyDistance(const Vec3& from, const Vec3& direction, float length);
    bool seesTargetFrom(const Vec3& at);
    float clearDistanceNow(const Vec3& origin, const Vec3& direction, float length);
    // Puts the camera at `followed`, nearer the target when the view from
    // there is hidden, and faces the target; `realDt` paces the ease out.
    void place(const Vec3& followed, float realDt, bool snap);
    void face(const Vec3& at, const Vec3& eye);
    // The heading of the smart-follow orientation (the target's own when
    // none is set) as a yaw in radians; false when it has none.
    bool followedYaw(float& yaw) const;
    // Turns the view towards the followed heading as the target moves.
    void follow(float dt);
    void takeHandInput();
    void noteLookedThrough(const Vec3& eye, const Vec3& at);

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
    float turnRate_ = 45.0f;
    float aimHeight_ = 0;
    // The view's own yaw (radians), the hand-set tilt (radians, added to
    // the tilt of height over distance) and zoom.
    float yaw_ = 0;
    float tilt_ = 0;
    float zoom_ = 1;
    // How long the target has moved without a stop, and since the last turn by hand.
    float movingFor_ = 0;
    float stillFor_ = 0;
    float sinceHand_ = 1e9f;
    Vec3 lastTarget_{0, 0, 0};
    std::vector<const GameObject*> lookedThrough_;
    // The unblocked place the camera follows, where it last put itself (to
    // notice when a script moved it) and how far out from the target it
    // may be (infinite while nothing blocks).
    Vec3 followed_{0, 0, 0};
    Vec3 placed_{0, 0, 0};
    // The point the view turns round and looks at: the target's, eased
    // like the camera, so the view looks exactly along its yaw and the
    // stick's ahead does not sway with the lag.
    Vec3 pivot_{0, 0, 0};
    // Where a script put the camera, off its arm; it eases back onto it.
    Vec3 scripted_{0, 0, 0};
    float reach_ = kUnlimited;
    // The drawn boxes and people the camera keeps clear of and sees past.
    CameraScenery scenery_;
    static constexpr float kUnlimited = 1e30f;
};

}  // namespace bc
