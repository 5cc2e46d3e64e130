/*
 * Prefixes a line with its level, passes it to the sink if one is set and stores it in a bounded
 * list, where taken_ marks how far takeRecent() has read.
 */
#include "platform/DebugLog.h"

namespace bc {

namespace {
const char* prefix(DebugLog::Level level) {
    switch (level) {
        case DebugLog::Level::Info: return "info: ";
        case DebugLog::Level::Warning: return "warning: ";
        case DebugLog::Level::Error: return "error: ";
    }
    return "info: ";
}

// A runaway script could log every frame for hours; keep memory bounded.
constexpr std::size_t kMaxKeptLines = 200000;
}  // namespace

void DebugLog::write(Level level, const std::string& text) {
    std::string line = prefix(level) + text;
    if (level == Level::Error) ++errors_;
    if (sink_) sink_(level, line);
    if (lines_.size() >= kMaxKeptLines) {
        // Dropping half at once keeps the costly front erase rare. The read mark shifts along:
        // 150000 becomes 50000, and 60000 becomes 0.
        std::size_t drop = kMaxKeptLines / 2;
        lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(drop));
        taken_ = taken_ > drop ? taken_ - drop : 0;
    }
    lines_.push_back(std::move(line));
}

std::vector<std::string> DebugLog::takeRecent() {
    std::vector<std::string> out(lines_.begin() + static_cast<std::ptrdiff_t>(taken_), lines_.end());
    taken_ = lines_.size();
    return out;
}

void DebugLog::clear() {
    lines_.clear();
    taken_ = 0;
    errors_ = 0;
}

}  // namespace bc
