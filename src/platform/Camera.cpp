/*
 * Builds the view and projection matrices from the object's transform and the lens fields, and
 * casts picking rays through the same vertical field of view.
 */
#include "platform/Camera.h"

#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "platform/Engine.h"
#include "platform/ui/ScreenRect.h"

namespace bc {

void Camera::inspect(FieldList& in) {
    in.field("fieldOfView", fieldOfView_);
    in.field("depth", depth_);
}

glm::mat4 Camera::viewMatrix() const {
    const Transform& t = transform();
    const Vec3 eye = t.position();
    return glm::lookAtLH(eye, eye + t.forward(), t.up());
}

glm::mat4 Camera::projectionMatrix(float aspect) const {
    return glm::perspectiveLH_NO(glm::radians(fieldOfView_), aspect, nearClip_, farClip_);
}

Ray Camera::screenPointToRay(Vec2 screenPoint) const {
    const float aspect = ScreenRect::kReferenceWidth / ScreenRect::kReferenceHeight;
    const float halfHeight = std::tan(glm::radians(fieldOfView_) * 0.5f);
    // -1..1 across the screen, +y up.
    const float nx = screenPoint.x / ScreenRect::kReferenceWidth * 2.0f - 1.0f;
    const float ny = 1.0f - screenPoint.y / ScreenRect::kReferenceHeight * 2.0f;
    const Transform& t = transform();
    // With z = 1 the point lies on the plane one unit ahead, where half the view is tan(fov / 2)
    // high: at 60 degrees the top edge is at y = 0.577.
    const Vec3 local{nx * halfHeight * aspect, ny * halfHeight, 1.0f};
    return Ray{t.position(), glm::normalize(t.rotation() * local)};
}

Camera* Camera::activeCamera(const Engine& engine) {
    Camera* best = nullptr;
    // Using >= lets the later of two equal depths win, so a tie is settled by the order of the
    // list.
    for (Camera* c : engine.findObjectsOfType<Camera>())
        if (c->enabled() && !c->isPendingDestroy() && (!best || c->depth() >= best->depth())) best = c;
    return best;
}

}  // namespace bc
