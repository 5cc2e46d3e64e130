#include "director/SuccessCoins.h"

#include <string>

#include "director/GameManager.h"
#include "platform/ui/Text.h"

void SuccessCoins::inspect(bc::FieldList& in) {
    in.ref("director", director);
    in.ref("label", label);
    in.field("won", won);
}

void SuccessCoins::update() {
    if (!director || !label) return;
    const int now = director->Score;
    // The first frame's total is the saved one the start-up read: nothing won yet.
    if (counting_ && now > last_) won += now - last_;
    counting_ = true;
    last_ = now;
    const std::string text = won > 0 ? "+" + std::to_string(won) + " coins" : "";
    if (label->text() != text) label->setText(text);
}
