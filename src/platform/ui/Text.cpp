/*
 * Lists a label's words, font size and colour by field name; alignment is not listed.
 */
#include "platform/ui/Text.h"

namespace bc {

void Text::inspect(FieldList& in) {
    in.field("text", text_);
    in.field("fontSize", fontSize_);
    in.field("color.r", color_.r);
    in.field("color.g", color_.g);
    in.field("color.b", color_.b);
    in.field("color.a", color_.a);
}

}  // namespace bc
