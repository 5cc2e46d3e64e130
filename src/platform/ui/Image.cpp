/*
 * Lists the image's sprite, colour channels and fill amount for inspection, and limits the fill
 * amount: 1.5 is stored as 1, -0.2 as 0.
 */
#include "platform/ui/Image.h"

#include <algorithm>

namespace bc {

void Image::inspect(FieldList& in) {
    in.sprite("sprite", sprite_);
    in.field("color.r", color_.r);
    in.field("color.g", color_.g);
    in.field("color.b", color_.b);
    in.field("color.a", color_.a);
    in.field("fillAmount", fillAmount_);
}

void Image::setFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

}  // namespace bc
