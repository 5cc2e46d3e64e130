#pragma once
#include "platform/Component.h"

namespace bc {

// The root of a UI tree. A disabled canvas shows nothing and takes no
// presses (its buttons are not pressable). Screen-space canvases are drawn
// in ascending sortOrder, so the highest is on top; canvases of the same
// order are drawn in creation order. A world-space canvas (a label or
// button placed in the scene) is not on the reference screen.
class Canvas : public Behaviour {
public:
    enum class RenderMode {
        ScreenSpace,  // drawn over the game view on the reference screen
        WorldSpace,   // placed in the 3D scene
    };

    BC_COMPONENT(Canvas, Behaviour)
    unsigned hooks() const override { return 0; }
    void inspect(FieldList& in) override;

    int sortOrder() const { return sortOrder_; }
    void setSortOrder(int order) { sortOrder_ = order; changedUi(); }
    RenderMode renderMode() const { return renderMode_; }
    void setRenderMode(RenderMode mode) { renderMode_ = mode; changedUi(); }

    // True when the object is active in the hierarchy and every canvas at
    // or above it is enabled (objects under no canvas count as shown when
    // active).
    static bool isShown(const GameObject& object);

private:
    int sortOrder_ = 0;
    RenderMode renderMode_ = RenderMode::ScreenSpace;
};

}  // namespace bc
