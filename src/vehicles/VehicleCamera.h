#pragma once
// A camera that follows a car (or a walking character) from behind: it
// turns smoothly with the target's heading, looks down at `Angle`, keeps
// `height` above the target and sits `distance` behind that point, closer
// when something on a layer of `lineOfSightMask` stands in between. With
// `Switch` above 0 it parks at the fixed viewpoint cameraSwitchView[Switch - 1]
// instead; the scene's buttons cycle through the viewpoints and back.
//
// The director points it at the car when the family gets in (FollowsTarget).
// It places itself after every update of the frame (lateUpdate), so it sees
// where the target ended up.
#include <cstdint>
#include <vector>

#include "director/ScriptLinks.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace bc {
class Transform;
}

class VehicleCamera : public bc::Behaviour, public FollowsTarget {
public:
    BC_COMPONENT(VehicleCamera, bc::Behaviour)
    unsigned hooks() const override { return kLateUpdate; }
    void inspect(bc::FieldList& in) override;
    const bc::OperationTable& operations() const override;
    void setFollowTarget(bc::Transform* t) override { target = t; }

    bc::Transform* target = nullptr;
    float smooth = 0.3f;    // seconds to catch up with the target's heading
    float distance = 6.0f;  // metres behind the look-at point when nothing blocks
    float height = 2.0f;    // metres of the look-at point above the target's origin
    float Angle = 20.0f;    // degrees of downward pitch
    std::vector<bc::Transform*> cameraSwitchView;  // viewpoints 1 to n of the cycle
    int lineOfSightMask = 0;  // layers that block the view (bit per layer); none by default
    float yVelocity = 0;      // the heading follow's rate, kept between frames
    int Switch = 0;           // 0 follows the target; k parks at cameraSwitchView[k - 1]

    void lateUpdate() override;

    // The next viewpoint; after the last one, back to following.
    void CamSwitch();
    void SwitchView();
    // Framings for a walking character and for a car.
    void ManViewSet();
    void CarViewSet();
    // The free distance from `point` along `direction`, up to `distance`.
    float AdjustLineOfSight(const bc::Vec3& point, const bc::Vec3& direction);

private:
    void parkAtViewpoint(const bc::Transform& view, float dt);
    void follow(float dt);
};

// Moves `current` (degrees) towards `target` the shorter way round, like a
// critically damped spring that takes about `smoothTime` seconds; `velocity`
// carries the rate between calls. At dt 0 nothing changes.
float smoothDampAngle(float current, float target, float& velocity, float smoothTime, float dt);
