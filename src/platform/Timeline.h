#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/TimelineCall.h"

namespace bc {

class GameObject;

// A scripted scene: a list of timed calls that plays from the start each
// time its object is shown (onEnable) and stops when it is hidden or the
// component disabled. It plays in game time: a call runs in the first frame
// update in which the time since the start has reached the call's time
// (calls at 0 in the first update after the start, which may be the frame
// it was shown in); while the time scale is 0 nothing runs. Calls of equal
// time run in the order they were added. After its duration the timeline
// holds at its end, not playing.
//
// A call may hide the timeline's own object (or show it again, which
// restarts it): the calls after it in that frame are then not run.
class Timeline : public Behaviour {
public:
    BC_COMPONENT(Timeline, Behaviour)
    unsigned hooks() const override { return kUpdate; }
    void inspect(FieldList& in) override;

    void add(double seconds, std::function<void()> call, std::string description);
    // A public operation of a scene component (refused like a button
    // binding, with SceneBuildError, when the operation does not exist).
    void addOperation(double seconds, Component& target, std::string_view operation,
                      std::optional<int> argument = std::nullopt);
    // Shows or hides an object (skipped if it has been destroyed).
    void addSetActive(double seconds, GameObject& object, bool active);
    const std::vector<TimelineCall>& calls() const { return calls_; }

    // The length; by default the time of the last call.
    double duration() const;
    void setDuration(double seconds) { duration_ = seconds; }
    // Seconds of game time played since the start (held at the duration at
    // the end; 0 before the first start).
    double time() const { return time_; }
    bool isPlaying() const { return playing_; }
    // The number of calls run since the start.
    int callsRun() const { return static_cast<int>(next_); }

    // Restarts from the beginning (also what showing the object does).
    void play();
    void stop();

    void update() override;

protected:
    void onEnable() override { play(); }
    void onDisable() override { stop(); }

private:
    void runCall(const TimelineCall& c);

    std::vector<TimelineCall> calls_;
    std::optional<double> duration_;
    double startedAt_ = 0;  // game time of the start
    double time_ = 0;
    std::size_t next_ = 0;
    bool playing_ = false;
    std::uint64_t generation_ = 0;  // bumped by every start and stop
    double durationField_ = 0;      // inspector copy
};

}  // namespace bc
