#include "platform/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "platform/Engine.h"

namespace bc {

void Camera::inspect(Inspector& in) {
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

Camera* Camera::activeCamera(const Engine& engine) {
    Camera* best = nullptr;
    for (Camera* c : engine.findObjectsOfType<Camera>())
        if (c->enabled() && !c->isPendingDestroy() && (!best || c->depth() >= best->depth())) best = c;
    return best;
}

}  // namespace bc
