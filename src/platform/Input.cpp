/*
 * Gathers input fed at any moment and turns it into the state of one frame in beginFrame().
 * Presses, look and zoom are handed over and their pending side emptied, while touch events queue
 * up and are replayed in order onto the list of live touches. Held keys and the stick skip the
 * latch and show at once.
 */
#include "platform/Input.h"

#include <algorithm>

namespace bc {

void Input::pressKey(const std::string& name) { pendingDown_.insert(name); }

void Input::setKeyHeld(const std::string& name, bool held) {
    if (held) {
        // Only the change from up to held counts as a press, so repeats fed while the key stays
        // held cause no second "down".
        if (!held_.count(name)) pendingDown_.insert(name);
        held_.insert(name);
    } else {
        held_.erase(name);
    }
}

void Input::setTouch(int id, Vec2 position) { pendingTouches_.push_back({id, position, false}); }
void Input::releaseTouch(int id) { pendingTouches_.push_back({id, {0, 0}, true}); }

void Input::setStick(Vec2 axis) { stick_ = glm::clamp(axis, Vec2(-1, -1), Vec2(1, 1)); }

void Input::beginFrame() {
    down_.swap(pendingDown_);
    pendingDown_.clear();
    look_ = pendingLook_;
    pendingLook_ = {0, 0};
    zoom_ = pendingZoom_;
    pendingZoom_ = 0;

    // Ended touches are reported for one frame, then dropped.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.delta = {0, 0};
    }
    for (const Pending& p : pendingTouches_) {
        auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.id == p.id; });
        if (p.released) {
            if (it != touches_.end()) it->phase = TouchPhase::Ended;
        } else if (it == touches_.end()) {
            touches_.push_back({p.id, p.position, {0, 0}, TouchPhase::Began});
        } else {
            it->delta = p.position - it->position;
            it->position = p.position;
            // A touch first seen this frame stays Began even when it also moved before the frame,
            // so readers don't miss its start.
            if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
        }
    }
    pendingTouches_.clear();
}

}  // namespace bc
