#pragma once
#include <cstdint>

namespace bc {
class Engine;
class GameObject;
}  // namespace bc

namespace bc::desktop {

// The developer's window (F1): the scene's objects as a tree on the left,
// the inspected fields of the selected object's components on the right.
// Plain fields can be edited in place; references show the objects they
// point at and select them when clicked.
class FieldsWindow {
public:
    void toggle() { shown_ = !shown_; }
    bool shown() const { return shown_; }
    void draw(Engine& engine);

private:
    void drawTree(GameObject& object);
    void drawDetails(GameObject& object);

    bool shown_ = false;
    std::uint64_t selected_ = 0;  // object id; survives the object's removal safely
};

}  // namespace bc::desktop
