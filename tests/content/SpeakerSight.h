#pragma once
// Whether a player sees a speaker: the head projected through the camera
// that draws the frame (the one the window draws from, Camera::activeCamera)
// must fall inside the middle 60 % of the 16:9 frame, and no drawn opaque
// object of the scene (boxes, the round figures of other people) may stand
// on the line from the eye to the head. The speaker's own objects do not
// count, nor do see-through ones (glass, goal glows).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "DrawnShapes.h"
#include "platform/Math.h"
#include "platform/ui/ScreenRect.h"

namespace bc {
class Engine;
class GameObject;
class MeshRenderer;
struct ColliderShape;
}  // namespace bc

namespace bc::views {

// The drawn primitive as a solid, when it can hide anything (planes, the
// ground and floors, cannot).
bool drawnSolid(const MeshRenderer& r, ColliderShape& out);

// Where a drawn figure's head is: seven tenths of the way from the middle
// of its body to its top (1.53 m on a 1.8 m adult, 1.02 m on the child).
Vec3 headOf(const MeshRenderer& body);

struct Sight {
    bool seen = false;
    std::string camera;  // the camera object drawing the frame ("" without one)
    std::string why;     // when not seen: what went wrong, for the report
    Vec2 onScreen{0, 0}; // the head in normalised device coordinates (-1..1, y up)
};

class SpeakerSight {
public:
    explicit SpeakerSight(Engine& engine) : engine_(engine) {}

    // The head as the active camera shows it; `own` is the root of the
    // speaker's own objects (body, hand props), looked through. A head
    // under `panel` (the dialogue panel over the view) is not seen either.
    Sight look(const Vec3& head, const GameObject& own, std::optional<ScreenRect> panel = std::nullopt);

private:
    // The nearest drawn opaque thing on the way from `eye` to `head`, or null.
    const MeshRenderer* blocker(const Vec3& eye, const Vec3& head, const GameObject& own);

    Engine& engine_;
    DrawnShapes shapes_{engine_};
};

// The share of the frame, from its middle, the head must lie in.
constexpr float kMiddleShare = 0.6f;
// The reference screen the frame is composed for.
constexpr float kFrameAspect = 1280.0f / 720.0f;

}  // namespace bc::views
