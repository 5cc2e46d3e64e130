#pragma once
#include <fstream>
#include <string>
#include <vector>

namespace bc {

// The analytics logger: events by name. Kept in memory (the driver's
// `events` record); real runs also append each as a JSON line to a file.
class Analytics {
public:
    void logEvent(const std::string& name);
    std::vector<std::string> takeRecent();
    const std::vector<std::string>& all() const { return events_; }
    // Appends every later event to the file as {"event":"NAME","time":SECONDS}.
    bool openFile(const std::string& path);
    void setClockForFile(double seconds) { now_ = seconds; }

private:
    std::vector<std::string> events_;
    std::size_t taken_ = 0;
    std::ofstream file_;
    double now_ = 0;
};

}  // namespace bc
