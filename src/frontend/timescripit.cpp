/*
 * Registers the newest menu panel in a static pointer and answers its claim button by passing the
 * claim to TimeReward and then showing the reward message.
 */
#include "frontend/timescripit.h"

#include "frontend/TimeReward.h"
#include "platform/ui/Button.h"
#include "platform/Engine.h"
#include "platform/ui/Text.h"

timescripit* timescripit::instance = nullptr;

void timescripit::inspect(bc::FieldList& in) {
    in.field("timeInMinutes", timeInMinutes);
    in.ref("claimButtom", claimButtom);
    in.ref("displayText", displayText);
    in.field("rewardCoins", rewardCoins);
    in.ref("claimPanel", claimPanel);
    in.ref("coinText", coinText);
}

const bc::OperationTable& timescripit::operations() const {
    static const auto table = bc::makeOperations<timescripit>({
        {"tim", &timescripit::tim},
    });
    return table;
}

void timescripit::start() { instance = this; }

void timescripit::onDestroy() {
    // A newer panel may have registered already; the old one's end must leave that pointer alone.
    if (instance == this) instance = nullptr;
}

void timescripit::tim() {
    // The singleton may be absent, so the claim is skipped on null.
    if (TimeReward::instance) TimeReward::instance->ClaimReward();
    coinText->setText("You Got 30 Free Coins!");
    displayText->gameObject().setActive(true);
}
