/*
 * Registers the four item references and the success flag under their scene names.
 */
#include "world/HandObjects.h"

#include "platform/GameObject.h"

void HandObjects::inspect(bc::FieldList& in) {
    in.ref("FallObject", FallObject);
    in.ref("HandObject", HandObject);
    in.ref("HandObject1", HandObject1);
    in.ref("TableObject", TableObject);
    in.field("IsSuccess", IsSuccess);
}
