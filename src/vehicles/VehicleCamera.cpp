/*
 * Places a camera once per frame, either behind a moving target or at one of a list of fixed
 * viewpoints. lateUpdate() picks the branch from Switch, which CamSwitch() advances. Following
 * eases the heading through smoothDampAngle(), then derives the position from the new rotation and
 * shortens the distance by a raycast; the rate in yVelocity has to survive between frames for this
 * easing.
 */
#include "vehicles/VehicleCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/Heading.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/Transform.h"

void VehicleCamera::inspect(bc::FieldList& in) {
    in.ref("target", target);
    in.field("smooth", smooth);
    in.field("distance", distance);
    in.field("height", height);
    in.field("Angle", Angle);
    in.refs("cameraSwitchView", cameraSwitchView);
    in.field("lineOfSightMask", lineOfSightMask);
    in.field("yVelocity", yVelocity);
    in.field("Switch", Switch);
}

const bc::OperationTable& VehicleCamera::operations() const {
    static const auto table = bc::makeOperations<VehicleCamera>({
        {"CamSwitch", &VehicleCamera::CamSwitch},
        {"SwitchView", &VehicleCamera::SwitchView},
        {"ManViewSet", &VehicleCamera::ManViewSet},
        {"CarViewSet", &VehicleCamera::CarViewSet},
    });
    return table;
}

void VehicleCamera::lateUpdate() {
    float dt = engine().deltaTime();
    if (Switch > 0) {
        std::size_t index = static_cast<std::size_t>(Switch - 1);
        // A null viewpoint or a Switch beyond the list leaves the camera where it is; it does not
        // fall back to following.
        if (index < cameraSwitchView.size() && cameraSwitchView[index]) parkAtViewpoint(*cameraSwitchView[index], dt);
        return;
    }
    if (target) follow(dt);
}

void VehicleCamera::parkAtViewpoint(const bc::Transform& view, float dt) {
    bc::Transform& own = transform();
    own.setPosition(view.position());
    bc::Quat from = own.rotation();
    bc::Quat to = view.rotation();
    // q and -q are the same turn; blend towards the nearer one.
    if (glm::dot(from, to) < 0) to = -to;
    // At 60 frames a second dt * 5 is about 0.083, a twelfth of the remaining turn; the clamp
    // keeps a frame longer than 0.2 s from turning past the viewpoint.
    float t = std::clamp(dt * 5.0f, 0.0f, 1.0f);
    own.setRotation(glm::normalize(from * (1.0f - t) + to * t));
}

void VehicleCamera::follow(float dt) {
    bc::Transform& own = transform();
    float yaw = smoothDampAngle(bc::headingDegrees(own.rotation()), bc::headingDegrees(target->rotation()), yVelocity,
                                smooth, dt);
    own.setRotation(glm::angleAxis(glm::radians(yaw), bc::Vec3(0, 1, 0)) *
                    glm::angleAxis(glm::radians(Angle), bc::Vec3(1, 0, 0)));
    // The rotation must be set before this, as forward() is read from it. With Angle 20 and
    // distance 6 the camera ends about 2.05 above the pivot.
    bc::Vec3 back = -own.forward();
    bc::Vec3 pivot = target->position() + bc::Vec3(0, height, 0);
    own.setPosition(pivot + back * AdjustLineOfSight(pivot, back));
}

float VehicleCamera::AdjustLineOfSight(const bc::Vec3& point, const bc::Vec3& direction) {
    bc::RaycastHit hit;
    if (engine().physics().raycast(point, direction, distance, static_cast<std::uint32_t>(lineOfSightMask), &hit))
        return hit.distance;
    return distance;
}

void VehicleCamera::CamSwitch() {
    ++Switch;
    if (Switch > static_cast<int>(cameraSwitchView.size())) Switch = 0;
}

void VehicleCamera::SwitchView() { CamSwitch(); }

void VehicleCamera::ManViewSet() {
    smooth = 0.3f;
    distance = 2.75f;
    height = 1.7f;
    Angle = 18.18f;
}

void VehicleCamera::CarViewSet() {
    smooth = 0.3f;
    distance = 7.13f;
    height = 0.97f;
    Angle = 25.0f;
}

float smoothDampAngle(float current, float target, float& velocity, float smoothTime, float dt) {
    if (!(dt > 0)) return current;
    // remainder() brings the difference into -180 to 180: from 350 to 10 it turns -340 into 20, so
    // the goal is 370 and the heading passes through 360.
    float goal = current + std::remainder(target - current, 360.0f);
    float omega = 2.0f / std::max(0.0001f, smoothTime);
    float x = omega * dt;
    // Approximates exp(-x): at x = 1 it gives 1 / 2.715, about 0.368.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - goal;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = goal + (change + temp) * decay;
    // Never overshoot the goal.
    if ((goal - current > 0) == (out > goal)) {
        out = goal;
        velocity = 0;
    }
    return out;
}
