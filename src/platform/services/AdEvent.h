#pragma once
#include <functional>
#include <vector>

namespace bc {

// An event of an ad object: the game adds handlers, the SDK raises it. Every
// handler added runs, in the order added.
//
// Handlers run on the main thread from the SDK's pump(), never from inside
// the game's own call. A handler may destroy or replace the ad that raised
// the event: the SDK keeps the ad alive until its handlers have returned.
// Capture the manager in a handler, not a shared_ptr to the ad itself, or
// the ad keeps itself alive.
template <typename... Args>
class AdEvent {
public:
    using Handler = std::function<void(Args...)>;

    void add(Handler handler) { handlers_.push_back(std::move(handler)); }
    void clear() { handlers_.clear(); }
    bool empty() const { return handlers_.empty(); }

    // For the SDK only.
    void raise(Args... args) const {
        // Iterate over a copy, so a handler that adds another does not break it.
        std::vector<Handler> handlers = handlers_;
        for (const Handler& handler : handlers) handler(args...);
    }

private:
    std::vector<Handler> handlers_;
};

}  // namespace bc
