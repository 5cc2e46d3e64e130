#pragma once
// A touch tool for lifting and dropping loose objects (colliders tagged
// "drag"). A tap on such an object, cast as a ray from the main camera
// (the active one) between its near and far clip planes, lifts it: it then
// follows the finger at height 0.25, kept at its own depth from the camera,
// and the secondary mouse button turns it a quarter about the vertical. The
// next tap anywhere sets it down there at height 0. Only a single touch is
// read; with two or more fingers down nothing happens.
//
// The cursor is hidden while an object is held (`cursorShown`, for a
// front-end that draws a pointer); the secondary mouse button arrives as
// the key kTurnKey.
#include "platform/Component.h"
#include "platform/Input.h"
#include "platform/Math.h"

namespace bc {
class Camera;
class GameObject;
}  // namespace bc

class Grabber : public bc::Behaviour {
public:
    static constexpr const char* kTurnKey = "mouse1";
    static constexpr float kLiftedHeight = 0.25f;
    static constexpr float kDroppedHeight = 0.0f;

    BC_COMPONENT(Grabber, bc::Behaviour)
    unsigned hooks() const override { return kUpdate; }
    void inspect(bc::FieldList& in) override;

    bc::Input::Touch touch;                   // the last touch read
    bc::GameObject* selectedObject = nullptr;  // the object being dragged, or none
    bool cursorShown = true;

    void update() override;

private:
    void tap(const bc::Camera& camera);
    void lift(const bc::Camera& camera);
    // Puts the held object under the finger, at its depth, at that height.
    void moveToTouch(const bc::Camera& camera, float height);
};
