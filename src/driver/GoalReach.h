#pragma once
// Walking an actor into a goal the way play does, for the driver's `reach`
// (and for anything else that plays the story headless): the actor is put
// just outside the goal's trigger volumes, facing it, and stepped in frame
// by frame until the physics reports it entering the goal's own volume, so
// the goal's reaction runs exactly as when a player walks or drives in.
// Riders larger than the goal (a finish line around it) are crossed first,
// as in play; when one of them moves the actor itself (places it at the
// goal's centre), the stepping stops and the frames run on.
#include <optional>
#include <string>

namespace bc {

class Engine;
class GameObject;

struct ReachOutcome {
    bool entered = false;  // the actor entered the goal's own trigger volume
    std::string tag;       // the goal's tag when the reach began
    int frames = 0;        // frames run
    std::string problem;   // why it could not start (nothing ran then)
};

// At most `maxFrames` frames (2 s at 60 frames a second by default).
ReachOutcome reachGoal(Engine& engine, GameObject& actor, GameObject& goal, int maxFrames = 120);

}  // namespace bc
