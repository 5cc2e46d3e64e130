/*
 * Keeps step and draw times in two vectors that grow together, one entry a frame, and reports
 * their medians in milliseconds.
 */
#include "app/desktop/FrameTiming.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace bc::desktop {
namespace {

// Takes a copy because nth_element reorders it. An even count gives the upper middle value, so 1,
// 2, 3, 4 gives 3.
double median(std::vector<double> values) {
    if (values.empty()) return 0;
    auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

}  // namespace

double FrameTiming::processSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The steady clock's epoch is arbitrary, so only differences between two readings mean anything.
double FrameTiming::wallSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void FrameTiming::add(double stepSeconds, double drawSeconds) {
    step_.push_back(stepSeconds);
    draw_.push_back(drawSeconds);
}

std::string FrameTiming::summary() const {
    char text[160];
    std::snprintf(text, sizeof text, "game step median %.3f ms, drawing median %.3f ms over %zu frames",
                  median(step_) * 1000, median(draw_) * 1000, step_.size());
    return text;
}

}  // namespace bc::desktop
