#pragma once
#include <set>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace bc {

// Input of the current frame: keys, touches and the on-screen stick.
// Front-ends and the driver feed it; the engine latches what was fed at the
// start of each frame, so a key pressed between frames is "down" for
// exactly that frame.
class Input {
public:
    enum class TouchPhase { Began, Moved, Stationary, Ended };
    struct Touch {
        int id = 0;
        Vec2 position{0, 0};  // pixels of the 1280x720 reference screen, y down
        Vec2 delta{0, 0};
        TouchPhase phase = TouchPhase::Began;
    };

    // Feeding (front-ends, driver).
    void pressKey(const std::string& name);          // down for the next frame only
    void setKeyHeld(const std::string& name, bool held);
    void setTouch(int id, Vec2 position);            // finger down or moved
    void releaseTouch(int id);
    void setStick(Vec2 axis);                        // each in -1..1, kept until changed
    void setRunButton(bool held) { runButton_ = held; }
    // A turn of the view asked for by hand (a mouse drag, a pad's right
    // stick), in degrees: x to the right, y upwards; summed until the
    // frame begins. Zoom steps likewise: positive brings the view nearer.
    void addLook(Vec2 degrees) { pendingLook_ += degrees; }
    void addZoom(float steps) { pendingZoom_ += steps; }

    // Reading (scripts).
    bool getKeyDown(const std::string& name) const { return down_.count(name) > 0; }
    bool getKey(const std::string& name) const { return down_.count(name) > 0 || held_.count(name) > 0; }
    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    Vec2 stick() const { return stick_; }
    bool runButton() const { return runButton_; }
    Vec2 look() const { return look_; }
    float zoom() const { return zoom_; }

    // Engine: latch the fed input for the frame that begins.
    void beginFrame();

private:
    std::set<std::string> pendingDown_, down_, held_;
    struct Pending {
        int id;
        Vec2 position;
        bool released;
    };
    std::vector<Pending> pendingTouches_;
    std::vector<Touch> touches_;
    Vec2 stick_{0, 0};
    bool runButton_ = false;
    Vec2 pendingLook_{0, 0}, look_{0, 0};
    float pendingZoom_ = 0, zoom_ = 0;
};

}  // namespace bc
