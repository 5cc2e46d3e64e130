#include "platform/Timeline.h"

#include <algorithm>
#include <exception>

#include "platform/Engine.h"
#include "platform/OperationBinding.h"

namespace bc {

void Timeline::inspect(FieldList& in) {
    durationField_ = duration();
    in.field("duration", durationField_);
    in.field("time", time_);
    in.field("playing", playing_);
}

void Timeline::add(double seconds, std::function<void()> call, std::string description) {
    // Kept sorted by time; a call of equal time goes after those already there.
    auto at = std::upper_bound(calls_.begin(), calls_.end(), seconds,
                               [](double s, const TimelineCall& c) { return s < c.seconds; });
    calls_.insert(at, TimelineCall{seconds, std::move(call), std::move(description)});
}

void Timeline::addOperation(double seconds, Component& target, std::string_view operation,
                            std::optional<int> argument) {
    OperationBinding binding = OperationBinding::toOperation(target, operation, argument);
    std::string description = binding.description();
    add(seconds, [binding = std::move(binding)] { binding.invoke(); }, std::move(description));
}

void Timeline::addSetActive(double seconds, GameObject& object, bool active) {
    Engine* engine = &object.engine();
    const ObjectHandle handle = engine->handleOf(&object);
    add(
        seconds,
        [engine, handle, active] {
            if (GameObject* o = engine->resolve(handle)) o->setActive(active);
        },
        (active ? "show " : "hide ") + object.name());
}

double Timeline::duration() const {
    if (duration_) return *duration_;
    return calls_.empty() ? 0.0 : calls_.back().seconds;
}

void Timeline::play() {
    ++generation_;
    playing_ = true;
    startedAt_ = engine().time().time;
    time_ = 0;
    next_ = 0;
}

void Timeline::stop() {
    ++generation_;
    playing_ = false;
}

void Timeline::update() {
    if (!playing_ || engine().deltaTime() <= 0) return;
    // The tolerance of timed sequences: game time is a sum of frame times,
    // so 150 frames of 1/60 s may fall a hair short of 2.5 s.
    constexpr double kTolerance = 1e-9;
    const double end = duration();
    const double elapsed = engine().time().time - startedAt_;
    const bool ended = elapsed + kTolerance >= end;
    const double reached = ended ? end : elapsed + kTolerance;
    time_ = ended ? end : elapsed;
    const std::uint64_t generation = generation_;
    while (next_ < calls_.size() && calls_[next_].seconds <= reached) {
        // Copied: the call may add to this timeline.
        const TimelineCall c = calls_[next_++];
        runCall(c);
        if (generation_ != generation) return;  // hidden, stopped or restarted by the call
    }
    if (ended) playing_ = false;
}

void Timeline::runCall(const TimelineCall& c) {
    try {
        if (c.call) c.call();
    } catch (const std::exception& e) {
        engine().log().error("Timeline '" + gameObject().name() + "' call '" + c.description + "' failed: " + e.what());
    }
}

}  // namespace bc
