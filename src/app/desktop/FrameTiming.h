#pragma once
#include <string>
#include <vector>

namespace bc::desktop {

// Time of each frame's parts, for the timing report: the game's step
// (everything but the draw) and the drawing (building the picture, the GL
// work and the swap). CPU time is the process's, so a software GL's worker
// threads count towards the drawing; wall time is kept beside it.
class FrameTiming {
public:
    struct Sample {
        double stepCpu = 0, drawCpu = 0, stepWall = 0, drawWall = 0;
    };
    static double processSeconds();
    static double wallSeconds();

    void add(const Sample& sample) { samples_.push_back(sample); }
    std::size_t frames() const { return samples_.size(); }
    // Medians in milliseconds, e.g. "over 600 frames: game step 0.02 ms
    // CPU (0.02 ms wall), drawing 34.0 ms CPU (6.1 ms wall)".
    std::string summary() const;

private:
    std::vector<Sample> samples_;
};

}  // namespace bc::desktop
