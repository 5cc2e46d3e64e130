#pragma once
#include <cstdint>
#include <functional>
#include <vector>

namespace bc {

// The calls a simulated outside service owes the game, each due a number of
// pumps after it was posted. The services post here instead of calling back
// from inside the request, so that every answer reaches the game on the main
// thread between frames, as a real SDK's main-thread dispatcher would.
class ServiceEventQueue {
public:
    // Queues call to run at the pump `pumps` pumps from now (at least the next).
    void post(int pumps, std::function<void()> call);

    // Advances one pump and runs every call now due, earliest due first and
    // in posting order among equals. Calls posted while pumping run at a
    // later pump, never in this one.
    void pump();

    // Drops everything queued; used when the owning service goes away.
    void clear() { entries_.clear(); }
    bool empty() const { return entries_.empty(); }
    std::int64_t pumpCount() const { return pumps_; }

private:
    struct Entry {
        std::int64_t due;
        std::int64_t order;
        std::function<void()> call;
    };
    std::vector<Entry> entries_;
    std::int64_t pumps_ = 0;
    std::int64_t posted_ = 0;
    bool pumping_ = false;
};

}  // namespace bc
