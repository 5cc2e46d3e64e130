/*
 * Records event names in memory and, while a file is open, appends each as a JSON line, flushed at
 * once.
 */
#include "platform/Analytics.h"

#include <nlohmann/json.hpp>

namespace bc {

void Analytics::logEvent(const std::string& name) {
    events_.push(name);
    if (file_.is_open()) {
        nlohmann::json line{{"event", name}, {"time", now_}};
        file_ << line.dump() << '\n';
        file_.flush();
    }
}

bool Analytics::openFile(const std::string& path) {
    file_.open(path, std::ios::app);
    return file_.is_open();
}

}  // namespace bc
