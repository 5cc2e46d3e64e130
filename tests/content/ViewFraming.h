#pragma once
// How the frame of the active camera is composed, beyond whether a speaker
// is seen (SpeakerSight): what drawn opaque thing stands nearest the eye
// in the picture and how much of the frame such near things cover, how
// near the eye comes to anyone's head, how tall the speaker's head is in
// the frame, and which way the speaker faces.
// A camera inside a box, over a child's head or behind a lamp post passes
// the speaker rule and still shows the player a wall, hair or a pole.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "DrawnShapes.h"
#include "platform/Math.h"

namespace bc {
class Engine;
class MeshRenderer;
}  // namespace bc

namespace bc::views {

// Further than every distance measured here.
constexpr float kFar = 1e6f;

// The speaker of a line, as drawn this frame: the head and the way the
// figure faces.
struct SpeakerPose {
    Vec3 head{0, 0, 0};
    Vec3 forward{0, 0, 1};
};

struct Framing {
    std::string camera;         // the camera drawing the frame
    bool cutView = false;       // a set view (not the follow camera, which keeps its own distances)
    bool opening = false;       // the stage's first lit frame: held to a set view's rule on near things
    float nearestThing = kFar;  // metres from the eye to the nearest drawn opaque thing in the picture
    std::string thing;          // its name
    float nearShare = 0;        // share of the picture covered by things nearer than kNearThing
    float nearestHead = kFar;   // metres from the eye to the nearest head in the picture (anyone's)
    std::string head;           // whose
    // With a speaker: the head's height as a share of the frame's, and the
    // degrees between where the speaker faces and the way to the eye
    // (0: face on, 90: profile, 180: the back of the head).
    float headShare = 0;
    float facing = 0;
};

// What is wrong with the frame for a line, or "" when nothing is. Every
// view keeps the eye clear of heads and the speaker's head at a talking
// size; a set view also keeps near things out of the picture and shows the
// speaker's face or profile. The follow camera comes in close to walls to
// keep the walker in sight and looks at the walker's back by design, but
// not on a stage's opening frame: the first picture of a stage is composed
// before anyone has walked. Roofs count as the window draws them: their
// model standing on the roof's plane, unless the window leaves it out.
std::string framingFault(const Framing& f, bool withSpeaker);

class ViewFraming {
public:
    explicit ViewFraming(Engine& engine) : engine_(engine) {}

    // The frame drawn now, with the speaker when known; without an active
    // camera nothing is measured.
    Framing measure(const SpeakerPose* speaker = nullptr);

private:
    void measureNearThings(Framing& f) const;
    void measureHeads(Framing& f) const;
    void measureSpeaker(Framing& f, const SpeakerPose& speaker) const;

    Engine& engine_;
    DrawnShapes shapes_{engine_};
};

// Things nearer the eye than this are "near" for Framing::nearShare.
constexpr float kNearThing = 1.5f;
// An adult's head, about a sixth of 1.8 m.
constexpr float kHeadHeight = 0.3f;

// The limits framingFault keeps. Near things may show as a sliver at an
// edge; nobody's head comes nearer the eye than an over-the-shoulder
// distance; the speaker's head is between a wide shot's (a standing adult
// an eighth of the frame tall) and a close-up's; a face turned further
// than a little past profile shows the back of the head.
constexpr float kNearShareMost = 0.02f;
constexpr float kNearestHeadLeast = 1.5f;
constexpr float kHeadShareLeast = 0.02f;
constexpr float kHeadShareMost = 0.2f;
constexpr float kFacingMost = 100.0f;

}  // namespace bc::views
