#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ui/Sprite.h"

namespace bc {

// A picture of the UI: a sprite tinted by a colour. A filled image shows
// only the part given by its fill amount, by its fill method (a loading
// bar fills horizontally, a countdown ring radially).
class Image : public Behaviour {
public:
    enum class FillMethod {
        None,        // a plain image; the fill amount is kept but not shown
        Horizontal,  // fills from the left
        Vertical,    // fills from the bottom
        Radial,      // fills clockwise from the top
    };

    BC_COMPONENT(Image, Behaviour)
    unsigned hooks() const override { return 0; }
    void inspect(FieldList& in) override;

    const Sprite& sprite() const { return sprite_; }
    void setSprite(const Sprite& sprite) { sprite_ = sprite; }
    // Components may lie above 1 (a colour written as 255 renders as full
    // white); the front-end clamps when it draws.
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    float alpha() const { return color_.a; }
    void setAlpha(float alpha) { color_.a = alpha; }

    // Always within 0..1: values outside are clamped.
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod method) { fillMethod_ = method; }

private:
    Sprite sprite_;
    Color color_;
    float fillAmount_ = 1.0f;
    FillMethod fillMethod_ = FillMethod::None;
};

}  // namespace bc
