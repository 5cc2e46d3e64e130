#pragma once
#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace bc {

// A navigation agent: walks its object on the ground plane (x, z; its
// height is kept) along a path to the destination, in the fixed step,
// speeding up by `acceleration` to `speed`, and stops once the way left is
// within `stoppingDistance`. The path goes around the solid colliders that
// stand still (NavWorld): straight where that is clear, otherwise over the
// navigation mesh. It is planned when the destination is set and again when
// the destination moves on, the agent is placed elsewhere, or what stands
// about changes. A destination
// that cannot be reached is walked to as near as the floor allows, and
// pathComplete() turns false; the log stays quiet, as a follower waiting at
// a closed door is part of the story, not a fault.
//
// When a character motor on the same object is being driven (its last
// move was not zero), the motor moves the object and the agent only plans:
// remainingDistance and desiredVelocity still follow the object, so a
// driver can feed desiredVelocity to the motor.
class NavAgent : public Behaviour {
public:
    BC_COMPONENT(NavAgent, Behaviour)
    unsigned hooks() const override { return 0; }
    void inspect(FieldList& in) override;

    float speed = 3.5f;             // m/s
    float angularSpeed = 120.0f;    // degrees per second of turning towards the way
    float acceleration = 8.0f;      // m/s²
    float stoppingDistance = 0.0f;  // m
    float radius = 0.3f;            // m kept clear of walls and furniture
    bool isStopped = false;         // keeps the destination but does not move
    bool updatePosition = true;     // the agent moves the object's position
    bool updateRotation = true;     // the agent turns the object towards its way

    // Sets the place to walk to; false (and nothing changes) while the
    // agent is disabled or its object inactive.
    bool setDestination(const Vec3& target);
    Vec3 destination() const { return destination_; }
    bool hasPath() const { return hasPath_; }
    // False while the path ends short of the destination (it cannot be reached).
    bool pathComplete() const { return complete_; }
    void resetPath();
    // Ground distance left along the path (0 without a path).
    float remainingDistance() const;
    // The corners of the path still ahead, the last one where it ends.
    const std::vector<Vec3>& corners() const { return corners_; }
    std::size_t nextCorner() const { return next_; }
    // Where the agent wants to go at what speed: towards the next corner of
    // its path at `speed`, zero within the stopping distance, stopped or
    // disabled.
    Vec3 desiredVelocity() const;
    // The motion of the last fixed step.
    Vec3 velocity() const { return velocity_; }
    // Puts the agent (and its object) at `position` at once.
    bool warp(const Vec3& position);

private:
    friend class Physics;
    void awake() override;
    void onDestroy() override;
    void onEnable() override;
    void onDisable() override;
    void step(float dt);
    void plan();
    bool placedElsewhere() const;
    bool stretchWalked() const;
    void passCorners();
    Vec3 toCorner() const;
    bool motorTakesOver() const;

    Vec3 destination_{0, 0, 0};
    bool hasPath_ = false;
    bool planned_ = false;
    bool complete_ = true;
    bool windowed_ = false;  // the corners go only the first stretch of a long walk
    Vec3 plannedTo_{0, 0, 0};
    Vec3 lastPosition_{0, 0, 0};  // where it stood at its last step or plan
    std::uint64_t plannedEpoch_ = 0;
    std::vector<Vec3> corners_;
    std::size_t next_ = 0;
    float currentSpeed_ = 0;
    Vec3 velocity_{0, 0, 0};
};

}  // namespace bc
