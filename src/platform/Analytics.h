#pragma once
#include <fstream>
#include <string>
#include <vector>

#include "platform/RecentLines.h"

namespace bc {

// The analytics logger: events by name. Kept in memory (the driver's
// `events` record); real runs also append each as a JSON line to a file.
class Analytics {
public:
    void logEvent(const std::string& name);
    // Events since the last call (taken ones are freed; the untaken are bounded).
    std::vector<std::string> takeRecent() { return events_.take(); }
    const std::vector<std::string>& all() const { return events_.kept(); }
    // Appends every later event to the file as {"event":"NAME","time":SECONDS}.
    bool openFile(const std::string& path);
    void setClockForFile(double seconds) { now_ = seconds; }

private:
    RecentLines events_;
    std::ofstream file_;
    double now_ = 0;
};

}  // namespace bc
