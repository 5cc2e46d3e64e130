#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ui/ScreenRect.h"

namespace bc {

class GameObject;

// The layout of a UI element as the scene editor sets it, in pixels of the
// 1280x720 reference screen with y down (anchor (0, 0) is the top-left of
// the parent, (1, 1) its bottom-right).
//
// The anchors pick a point (or, when min and max differ, a stretched area)
// of the parent's rectangle; the element's pivot sits at that point plus
// `position`; `size` is the element's size, added to the stretched area's
// size when the anchors differ. The parent rectangle is the nearest UiRect
// above in the hierarchy, or the whole reference screen.
class UiRect : public Component {
public:
    BC_COMPONENT(UiRect, Component)
    void inspect(FieldList& in) override;

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    void setAnchor(Vec2 anchor) { anchorMin_ = anchorMax_ = anchor; changedUi(); }
    void setAnchors(Vec2 min, Vec2 max) { anchorMin_ = min; anchorMax_ = max; changedUi(); }
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 pivot) { pivot_ = pivot; changedUi(); }
    Vec2 position() const { return position_; }
    void setPosition(Vec2 offset) { position_ = offset; changedUi(); }
    Vec2 size() const { return size_; }
    void setSize(Vec2 size) { size_ = size; changedUi(); }
    // Anchors (0,0)-(1,1), zero offset and size: covers the parent.
    void stretchToParent();

    // The rectangle on the reference screen, through the parent UiRects.
    ScreenRect screenRect() const;
    // The same inside the given rectangle of the parent.
    ScreenRect screenRectIn(const ScreenRect& outer) const;
    // The rectangle of the nearest UiRect at or above the object, or the
    // whole reference screen.
    static ScreenRect rectOf(const GameObject& object);

private:
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 position_{0, 0};
    Vec2 size_{100, 100};
};

}  // namespace bc
