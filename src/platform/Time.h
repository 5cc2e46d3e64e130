#pragma once
#include <cstdint>

namespace bc {

// Game time. deltaTime is the frame's real duration times the time scale;
// time is the sum of the deltas. Headless every frame lasts exactly 1/60 s.
struct Time {
    double time = 0;             // game time since the engine started
    float deltaTime = 0;         // game time of this frame (0 at scale 0)
    float unscaledDeltaTime = 0;
    double realtime = 0;         // real seconds since the engine started
    float timeScale = 1;
    std::uint64_t frameCount = 0;
    static constexpr float fixedDeltaTime = 0.02f;
    bool inFixedStep = false;    // true while physics runs; deltaTime reads the fixed step then
};

}  // namespace bc
