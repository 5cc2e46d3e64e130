/*
 * Passes the sprite and the colour, split into four named channels, to a field list.
 */
#include "platform/SpriteRenderer.h"

namespace bc {

void SpriteRenderer::inspect(FieldList& in) {
    in.sprite("sprite", sprite_);
    in.field("color.r", color_.r);
    in.field("color.g", color_.g);
    in.field("color.b", color_.b);
    in.field("color.a", color_.a);
}

}  // namespace bc
