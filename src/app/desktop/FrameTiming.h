#pragma once
#include <string>
#include <vector>

namespace bc::desktop {

// CPU time of each frame's parts, for the timing report: the game's step
// (everything but the draw) and the drawing (building the picture, the
// GL work and the swap). Process CPU time, so a software GL's worker
// threads count towards the drawing.
class FrameTiming {
public:
    static double processSeconds();
    static double wallSeconds();

    void add(double stepSeconds, double drawSeconds);
    std::size_t frames() const { return step_.size(); }
    // "game step median 1.20 ms, drawing median 6.10 ms over 600 frames"
    std::string summary() const;

private:
    std::vector<double> step_, draw_;
};

}  // namespace bc::desktop
