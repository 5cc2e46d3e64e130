#pragma once

namespace bc {

// Something outside the frame (a simulated SDK) that raises its events on
// the main thread, between frames: the engine calls pump() at the start of
// every frame.
class FramePump {
public:
    virtual ~FramePump() = default;
    virtual void pump() = 0;
};

}  // namespace bc
