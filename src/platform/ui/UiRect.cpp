/*
 * Works out where a UI element lies on the reference screen. screenRect asks rectOf for the
 * parent's rectangle, which in turn calls screenRect on the nearest UiRect above, until no parent
 * is left and the reference screen is used.
 */
#include "platform/ui/UiRect.h"

#include "platform/GameObject.h"

namespace bc {

void UiRect::inspect(FieldList& in) {
    in.field("anchorMin.x", anchorMin_.x);
    in.field("anchorMin.y", anchorMin_.y);
    in.field("anchorMax.x", anchorMax_.x);
    in.field("anchorMax.y", anchorMax_.y);
    in.field("pivot.x", pivot_.x);
    in.field("pivot.y", pivot_.y);
    in.field("position.x", position_.x);
    in.field("position.y", position_.y);
    in.field("size.x", size_.x);
    in.field("size.y", size_.y);
}

void UiRect::stretchToParent() {
    setAnchors({0, 0}, {1, 1});
    position_ = {0, 0};
    size_ = {0, 0};
    // setAnchors has already reported a change, but before position and size were written.
    changedUi();
}

ScreenRect UiRect::screenRect() const {
    const GameObject* parent = gameObject().parent();
    return screenRectIn(parent ? rectOf(*parent) : ScreenRect::referenceScreen());
}

ScreenRect UiRect::screenRectIn(const ScreenRect& outer) const {
    const Vec2 origin{outer.x, outer.y};
    const Vec2 outerSize{outer.width, outer.height};
    const Vec2 areaMin = origin + outerSize * anchorMin_;
    const Vec2 areaMax = origin + outerSize * anchorMax_;
    // With anchors (0, 0) and (1, 1) on the 1280x720 screen and size (-20, -20), this is 1260x700;
    // a centred pivot then puts the top-left at (10, 10).
    const Vec2 ownSize = (areaMax - areaMin) + size_;
    const Vec2 pivotAt = areaMin + (areaMax - areaMin) * pivot_ + position_;
    const Vec2 topLeft = pivotAt - ownSize * pivot_;
    return {topLeft.x, topLeft.y, ownSize.x, ownSize.y};
}

ScreenRect UiRect::rectOf(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent())
        if (const UiRect* r = o->getComponent<UiRect>()) return r->screenRect();
    return ScreenRect::referenceScreen();
}

}  // namespace bc
