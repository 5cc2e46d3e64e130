/*
 * Appends lines to a bounded buffer and hands the whole buffer over by a swap.
 */
#include "platform/RecentLines.h"

#include <utility>

namespace bc {

void RecentLines::push(std::string line) {
    if (lines_.size() >= limit_) {
        // At a limit of 10000, the push that finds 10000 lines erases 5000 and leaves 5001.
        const std::size_t drop = limit_ / 2;
        lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(drop));
        dropped_ += drop;
    }
    lines_.push_back(std::move(line));
    ++written_;
}

std::vector<std::string> RecentLines::take() {
    std::vector<std::string> out;
    out.swap(lines_);
    return out;
}

}  // namespace bc
