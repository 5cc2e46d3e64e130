#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/OperationBinding.h"

namespace bc {

// Makes a scene object selectable by touching it (a furniture piece, a
// bench): a touch on it runs its bindings, in the order bound. The touch
// is found by a ray from the active camera to the nearest solid collider
// (on the object or a child of it); select() is what that touch (and the
// driver's `tap`) calls.
class Engine;

class TouchSelection : public Behaviour {
public:
    BC_COMPONENT(TouchSelection, Behaviour)
    unsigned hooks() const override { return 0; }
    void inspect(FieldList& in) override;

    void bind(Component& target, std::string_view operation, std::optional<int> argument = std::nullopt);
    void bind(std::function<void()> action, std::string description);
    void clearBindings();
    const std::vector<OperationBinding>& bindings() const { return bindings_; }
    const std::string& onSelect() const { return onSelect_; }

    // Enabled on an object active in the hierarchy, and bound.
    bool isSelectable() const;
    // Runs the bindings when selectable; false (nothing run) otherwise.
    bool select();

    // The selectable touch selection that a touch at the point (pixels of
    // the 1280x720 reference screen, y down) lands on, or nullptr: the ray
    // from the active camera meets a solid collider first, and that
    // collider's object or one above it carries the selection.
    static TouchSelection* at(Engine& engine, Vec2 screenPoint);

private:
    void describe();

    std::vector<OperationBinding> bindings_;
    std::string onSelect_;
};

}  // namespace bc
