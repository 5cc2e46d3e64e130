/*
 * Reads the CPU and wall clocks in seconds and boils the kept samples down to one line of medians.
 * Only the difference between two readings of the same clock is a duration. Each figure's median
 * is taken on its own, so the numbers in a line may come from different frames.
 */
#include "desktop/FrameTiming.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace bc::desktop {
namespace {

// Works on a copy because nth_element reorders it. An even count gives the upper middle: 1, 2, 3,
// 4 picks index 2, so 3. No values give 0.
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

double FrameTiming::threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double FrameTiming::wallSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::string FrameTiming::summary() const {
    auto medianOf = [this](double Sample::*part) {
        std::vector<double> values;
        // Seconds become milliseconds, 0.034 to 34, but draw calls are a count and stay as they
        // are.
        for (const Sample& s : samples_) values.push_back(s.*part * (part == &Sample::drawCalls ? 1 : 1000));
        return median(std::move(values));
    };
    char text[300];
    std::snprintf(text, sizeof text,
                  "over %zu frames: game step %.3f ms CPU (%.3f ms wall), drawing %.3f ms CPU (%.3f ms of it on the "
                  "main thread; %.3f ms wall), %.0f draw calls",
                  samples_.size(), medianOf(&Sample::stepCpu), medianOf(&Sample::stepWall), medianOf(&Sample::drawCpu),
                  medianOf(&Sample::drawMainThreadCpu), medianOf(&Sample::drawWall), medianOf(&Sample::drawCalls));
    return text;
}

}  // namespace bc::desktop
