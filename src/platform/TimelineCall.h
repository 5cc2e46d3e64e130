#pragma once
#include <functional>
#include <string>

namespace bc {

// One timed call of a timeline: at `seconds` after the timeline started,
// run `call`. The description names it for the inspector and the log
// ("show CutSceneSkip", "GameManager.StartFunction").
struct TimelineCall {
    double seconds = 0;
    std::function<void()> call;
    std::string description;
};

}  // namespace bc
