#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/RecentLines.h"

namespace bc {

// The game's debug log. Every line is kept as "info: ...", "warning: ..." or
// "error: ..." so the driver and tests can read what the scripts wrote; a
// sink (stderr, a file) may also be attached to see lines as they happen.
class DebugLog {
public:
    enum class Level { Info, Warning, Error };

    void info(const std::string& text) { write(Level::Info, text); }
    void warning(const std::string& text) { write(Level::Warning, text); }
    void error(const std::string& text) { write(Level::Error, text); }
    void write(Level level, const std::string& text);

    // Lines written since the last call; the driver's `log` record. Taken
    // lines are freed, and at most RecentLines::kDefaultLimit untaken ones
    // are kept (a script that logs every frame cannot fill the memory).
    std::vector<std::string> takeRecent() { return lines_.take(); }
    const std::vector<std::string>& all() const { return lines_.kept(); }
    std::size_t written() const { return lines_.written(); }
    int errorCount() const { return errors_; }
    void clear();

    using Sink = std::function<void(Level, const std::string& line)>;
    void setSink(Sink sink) { sink_ = std::move(sink); }

private:
    RecentLines lines_;
    int errors_ = 0;
    Sink sink_;
};

}  // namespace bc
