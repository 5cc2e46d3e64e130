/*
 * Fills the View the renderer draws with: eye, matrices, viewport size and fog. One builder
 * follows the active camera or a fixed fallback pose, the other looks straight down with a
 * parallel projection; both get a matrix from a pose through viewFromPose().
 */
#include "desktop/CameraView.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/Camera.h"
#include "platform/Engine.h"

namespace bc::desktop {

glm::mat4 viewFromPose(Vec3 position, Quat rotation) {
    // Translation times rotation maps eye space to the world; a view matrix goes the other way,
    // hence the inverse.
    return glm::inverse(glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation));
}

View cameraView(const Engine& engine, int width, int height) {
    View v;
    v.width = std::max(1, width);
    // At least one pixel, so the aspect ratio never divides by zero.
    v.height = std::max(1, height);
    const float aspect = static_cast<float>(v.width) / static_cast<float>(v.height);
    float farClip = 1000;
    if (const Camera* camera = Camera::activeCamera(engine)) {
        v.eye = camera->transform().position();
        v.view = camera->viewMatrix();
        v.projection = camera->projectionMatrix(aspect);
        farClip = camera->farClip();
    } else {
        v.eye = {0, 12, -18};
        v.view = viewFromPose(v.eye, quatFromEuler({30, 0, 0}));
        // Engine space is left-handed with +Z away from the eye.
        v.projection = glm::perspectiveLH_NO(glm::radians(60.0f), aspect, 0.3f, farClip);
    }
    // A far clip of 1000 gives fog from 140 to 400; one of 200 gives 70 to 200.
    v.fogEnd = std::min(farClip, 400.0f);
    v.fogStart = v.fogEnd * 0.35f;
    return v;
}

View topDownView(Vec3 centre, float metresWide, float metresHigh, int width, int height) {
    View v;
    v.width = std::max(1, width);
    v.height = std::max(1, height);
    const float altitude = 200.0f;
    v.eye = centre + Vec3(0, altitude, 0);
    // Pitched 90 degrees: forward is down, up is north, right is east.
    v.view = viewFromPose(v.eye, quatFromEuler({90, 0, 0}));
    v.projection = glm::orthoLH_NO(-metresWide / 2, metresWide / 2, -metresHigh / 2, metresHigh / 2, 1.0f, altitude * 2);
    v.sky = {0.18f, 0.22f, 0.26f, 1.0f};
    v.horizon = false;
    // Far beyond the 400 m depth range, so the map shows no fog.
    v.fogStart = 1e8f;
    v.fogEnd = 1e9f;
    return v;
}

}  // namespace bc::desktop
