/*
 * Prefixes each line with its level, counts the errors and stores the line for later reading.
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
}  // namespace

void DebugLog::write(Level level, const std::string& text) {
    std::string line = prefix(level) + text;
    if (level == Level::Error) ++errors_;
    // The sink runs before the line is moved into lines_, which would leave it empty.
    if (sink_) sink_(level, line);
    lines_.push(std::move(line));
}

void DebugLog::clear() {
    lines_.clear();
    errors_ = 0;
}

}  // namespace bc
