#pragma once
#include <vector>

#include "platform/Engine.h"

namespace bc::desktop {

// Turns the mouse into presses of the UI as a finger would press: a button
// (or toggle) is clicked when the pointer goes down and comes up on the same
// pressable one. A short tap that lands on no button selects what lies
// under it in the world (the touch tasks' pieces), as a finger's tap would. The clicks wait for the gap between frames, where the
// scripts' operations can run as they would from the phone's event system,
// not in the middle of drawing.
class UiPresses {
public:
    void pointerDown(const Engine& engine, Vec2 point);
    void pointerUp(const Engine& engine, Vec2 point);
    void cancel() {
        pressed_ = {};
        worldDown_ = false;
    }
    // Clicks the queued targets that still exist and are still pressable.
    void deliver(Engine& engine);

private:
    struct Target {
        ObjectHandle object;
        bool toggle = false;
        bool operator==(const Target& o) const { return object.id == o.object.id && toggle == o.toggle; }
    };
    static Target hit(const Engine& engine, Vec2 point);

    Target pressed_;
    std::vector<Target> queued_;
    bool worldDown_ = false;
    Vec2 worldDownAt_{0, 0};
    std::vector<Vec2> worldTaps_;
};

}  // namespace bc::desktop
