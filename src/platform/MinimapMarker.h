#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ui/Sprite.h"

namespace bc {

// A point of interest shown on the minimap at its object's position, while
// the object is active, the marker enabled and isActive set (the scripts
// "mark it inactive" when the spot has been used).
class MinimapMarker : public Behaviour {
public:
    BC_COMPONENT(MinimapMarker, Behaviour)
    unsigned hooks() const override { return 0; }
    void inspect(FieldList& in) override;

    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    const Sprite& icon() const { return icon_; }
    void setIcon(const Sprite& icon) { icon_ = icon; }
    bool isActive() const { return isActive_; }
    void setIsActive(bool on) { isActive_ = on; }

    // Whether the minimap shows it now.
    bool isShown() const { return isActive_ && isActiveAndEnabled(); }

private:
    Color color_{1, 0.8f, 0, 1};
    Sprite icon_;
    bool isActive_ = true;
};

}  // namespace bc
