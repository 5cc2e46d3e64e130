#pragma once
#define GLM_FORCE_SILENT_WARNINGS
#include <glm/mat4x4.hpp>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/physics/Ray.h"

namespace bc {

class Engine;

// A camera: the view from its object's transform (forward +Z, left-handed).
// The front-end draws the scene from the active camera: the enabled camera
// with the highest depth on an object active in the hierarchy (the last
// created of equal depths).
class Camera : public Behaviour {
public:
    BC_COMPONENT(Camera, Behaviour)
    unsigned hooks() const override { return 0; }
    void inspect(FieldList& in) override;

    float fieldOfView() const { return fieldOfView_; }  // vertical, degrees
    void setFieldOfView(float degrees) { fieldOfView_ = degrees; }
    float depth() const { return depth_; }
    void setDepth(float depth) { depth_ = depth; }
    float nearClip() const { return nearClip_; }
    float farClip() const { return farClip_; }
    void setClipPlanes(float nearPlane, float farPlane) { nearClip_ = nearPlane; farClip_ = farPlane; }

    glm::mat4 viewMatrix() const;
    glm::mat4 projectionMatrix(float aspect) const;
    // The ray from the camera through a point of the 1280x720 reference
    // screen (pixels, y down), for touches on scene objects.
    Ray screenPointToRay(Vec2 screenPoint) const;

    static Camera* activeCamera(const Engine& engine);

private:
    float fieldOfView_ = 60.0f;
    float depth_ = 0.0f;
    float nearClip_ = 0.3f;
    float farClip_ = 1000.0f;
};

}  // namespace bc
