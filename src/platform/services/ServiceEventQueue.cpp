#include "platform/services/ServiceEventQueue.h"

#include <algorithm>
#include <cassert>

namespace bc {

void ServiceEventQueue::post(int pumps, std::function<void()> call) {
    // An answer inside the call that asked for it would run the game's
    // handler in the middle of its own request; the next pump is the soonest.
    std::int64_t delay = std::max(pumps, 1);
    entries_.push_back({pumps_ + delay, posted_++, std::move(call)});
}

void ServiceEventQueue::pump() {
    assert(!pumping_ && "ServiceEventQueue::pump() called from one of its own events.");
    ++pumps_;
    auto notDue = [this](const Entry& entry) { return entry.due > pumps_; };
    auto split = std::stable_partition(entries_.begin(), entries_.end(), notDue);
    // Take the due calls out before running any: a call may post more, which
    // would move the vector under our feet.
    std::vector<Entry> due(std::make_move_iterator(split), std::make_move_iterator(entries_.end()));
    entries_.erase(split, entries_.end());
    std::sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    pumping_ = true;
    for (Entry& entry : due) entry.call();
    pumping_ = false;
}

}  // namespace bc
