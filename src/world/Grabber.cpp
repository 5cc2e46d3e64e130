/*
 * Runs a two-state tool, empty or holding, from one touch per frame. A touch that has just begun
 * either lifts an object or drops the held one, and while something is held each update moves it
 * under the finger. selectedObject is the state; cursorShown is changed together with it.
 */
#include "world/Grabber.h"

#include "platform/Camera.h"
#include "platform/physics/Collider.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"

void Grabber::inspect(bc::FieldList& in) {
    in.ref("selectedObject", selectedObject);
    in.field("cursorShown", cursorShown);
}

void Grabber::update() {
    // Checked before the touch count, so the cursor comes back even when no finger is down.
    if (selectedObject && (selectedObject->isPendingDestroy() || selectedObject->isDestroyed())) {
        selectedObject = nullptr;  // removed while held
        cursorShown = true;
    }
    const bc::Input& input = engine().input();
    if (input.touchCount() != 1) return;
    touch = input.touches().front();
    const bc::Camera* camera = bc::Camera::activeCamera(engine());
    if (!camera) return;
    // A lifting tap falls through and moves the object in the same update, while a dropping tap
    // clears selectedObject and leaves at the next test.
    if (touch.phase == bc::Input::TouchPhase::Began) tap(*camera);
    if (!selectedObject) return;
    moveToTouch(*camera, kLiftedHeight);
    if (input.getKeyDown(kTurnKey)) {
        bc::Vec3 angles = selectedObject->transform().eulerAngles();
        angles.y += 90;
        selectedObject->transform().setEulerAngles(angles);
    }
}

void Grabber::tap(const bc::Camera& camera) {
    if (!selectedObject) {
        lift(camera);
        return;
    }
    moveToTouch(camera, kDroppedHeight);
    selectedObject = nullptr;
    cursorShown = true;
}

void Grabber::lift(const bc::Camera& camera) {
    const bc::Ray ray = camera.screenPointToRay(touch.position);
    const bc::Vec3 forward = camera.transform().forward();
    const float along = glm::dot(ray.direction, forward);
    if (along <= 0) return;
    // Clip distances are measured along the camera's forward axis, so dividing by the cosine gives
    // the distance along a slanted ray: 0.3 at cosine 0.6 becomes 0.5.
    const bc::Vec3 nearPoint = ray.at(camera.nearClip() / along);
    const bc::Vec3 farPoint = ray.at(camera.farClip() / along);
    bc::RaycastHit hit;
    if (!engine().physics().raycast(nearPoint, ray.direction, glm::length(farPoint - nearPoint), bc::Physics::kAllLayers,
                                    &hit))
        return;
    bc::GameObject& object = hit.collider->gameObject();
    if (!object.compareTag("drag")) return;
    selectedObject = &object;
    cursorShown = false;
}

void Grabber::moveToTouch(const bc::Camera& camera, float height) {
    const bc::Vec3 eye = camera.transform().position();
    const bc::Vec3 forward = camera.transform().forward();
    const float depth = glm::dot(selectedObject->transform().position() - eye, forward);
    const bc::Ray ray = camera.screenPointToRay(touch.position);
    const float along = glm::dot(ray.direction, forward);
    if (along <= 0) return;
    // The same conversion keeps the object's depth: depth 6 at cosine 0.8 lies 7.5 along the ray.
    // Only x and z of that point are used; height replaces y.
    const bc::Vec3 point = ray.at(depth / along);
    selectedObject->transform().setPosition({point.x, height, point.z});
}
