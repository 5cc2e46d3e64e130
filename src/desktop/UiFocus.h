#pragma once
// Buttons on screen reached without the mouse: the pad's d-pad or the
// arrow keys (while no stick is shown) move a focus between the buttons a
// touch could press now (shown, pressable, not covered by a panel), a
// button presses the focused one, as a click would. The focus is drawn as a
// frame round its button; it shows once the pad or the keys moved it and
// goes away when the mouse is used.
#include <vector>

#include "platform/Engine.h"
#include "platform/ui/ScreenRect.h"

namespace bc::desktop {

class UiFocus {
public:
    struct Candidate {
        GameObject* object = nullptr;  // a button's or toggle's object
        ScreenRect rect;
    };
    // What the focus can rest on now, in the UI's draw order.
    static std::vector<Candidate> candidates(const Engine& engine);

    // Moves to the nearest candidate that way (x right, y down on the
    // screen); the first move only shows the focus where it is (or on the
    // first candidate).
    void move(const Engine& engine, Vec2 direction);
    // Once a frame: when the focused button went away (its panel closed, the
    // next page came), the focus goes on to the top-most button now shown.
    void follow(const Engine& engine);
    // Clicks the focused button or toggle; false when there is none.
    bool press(Engine& engine);
    // The focused object while the focus shows and it is still a candidate.
    const GameObject* shown(const Engine& engine) const;
    void hide() { visible_ = false; }

private:
    ObjectHandle focused_;
    bool visible_ = false;
};

}  // namespace bc::desktop
