#pragma once
#include <string>
#include <vector>

namespace bc::desktop {

// Time of each frame's parts, for the timing report: the game's step
// (everything but the draw) and the drawing (building the picture, the GL
// work and the swap). CPU time is the process's, so a software GL's worker
// threads count towards the drawing; the main thread's own share of the
// drawing (building the picture and handing it to GL) and wall time are
// kept beside it.
class FrameTiming {
public:
    struct Sample {
        double stepCpu = 0, drawCpu = 0, stepWall = 0, drawWall = 0;
        double drawMainThreadCpu = 0;
        double drawCalls = 0;  // GL draw calls of the world
    };
    static double processSeconds();
    static double threadSeconds();  // CPU time of the calling thread
    static double wallSeconds();

    // Keeps the latest kKeptSamples frames only: a window left open for
    // days must not grow by a sample a frame.
    static constexpr std::size_t kKeptSamples = 36000;
    void add(const Sample& sample) {
        if (samples_.size() >= kKeptSamples)
            samples_.erase(samples_.begin(), samples_.begin() + static_cast<std::ptrdiff_t>(kKeptSamples / 2));
        samples_.push_back(sample);
    }
    std::size_t frames() const { return samples_.size(); }
    // Medians in milliseconds, e.g. "over 600 frames: game step 0.02 ms
    // CPU (0.02 ms wall), drawing 34.0 ms CPU (2.1 ms of it on the main
    // thread; 6.1 ms wall)".
    std::string summary() const;

private:
    std::vector<Sample> samples_;
};

}  // namespace bc::desktop
