#pragma once
#include <functional>
#include <string>
#include <vector>

#include "desktop/UiDrawer.h"
#include "platform/Engine.h"

namespace bc::desktop {

// Turns the mouse into presses of the UI as a finger would press: a button
// (or toggle) is clicked when the pointer goes down and comes up on the same
// pressable one (see uiHitAt: a picture over a button takes the touch). A
// short tap that lands on no UI at all selects what lies under it in the
// world (the touch tasks' pieces), as a finger's tap would. The clicks wait
// for the gap between frames, where the scripts' operations can run as they
// would from the phone's event system, not in the middle of drawing. A
// button on a world-space canvas is pressed where its label was drawn
// (under the screen's UI).
class UiPresses {
public:
    void pointerDown(const Engine& engine, Vec2 point);
    void pointerUp(const Engine& engine, Vec2 point);
    void cancel() {
        pressed_ = {};
        worldDown_ = false;
    }
    // Clicks the queued targets that still exist and are still pressable.
    // `heard` is told each button press that went through (its onClick).
    void deliver(Engine& engine, const std::function<void(const std::string&)>& heard = {});
    // The button or toggle a press at the point goes to, or null.
    GameObject* pressableAt(const Engine& engine, Vec2 point) const;
    // The world-space labels as last drawn.
    void setWorldLabels(const std::vector<WorldLabel>& labels) { worldLabels_ = labels; }
    const std::vector<WorldLabel>& worldLabels() const { return worldLabels_; }

private:
    struct Target {
        ObjectHandle object;
        bool toggle = false;
        bool onUi = false;  // the screen's UI took the touch, pressable or not
        bool operator==(const Target& o) const { return object.id == o.object.id && toggle == o.toggle; }
    };
    Target hit(const Engine& engine, Vec2 point) const;

    Target pressed_;
    std::vector<Target> queued_;
    bool worldDown_ = false;
    Vec2 worldDownAt_{0, 0};
    std::vector<Vec2> worldTaps_;
    std::vector<WorldLabel> worldLabels_;
};

}  // namespace bc::desktop
