#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ui/Sprite.h"

namespace bc {

// A flat picture placed in the scene (a mark on the floor, a placed
// object's outline), tinted by its colour.
class SpriteRenderer : public Behaviour {
public:
    BC_COMPONENT(SpriteRenderer, Behaviour)
    unsigned hooks() const override { return 0; }
    void inspect(FieldList& in) override;

    const Sprite& sprite() const { return sprite_; }
    void setSprite(const Sprite& sprite) { sprite_ = sprite; }
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }

    bool visible() const { return isActiveAndEnabled(); }

private:
    Sprite sprite_;
    Color color_;
};

}  // namespace bc
