/*
 * Compares the wall clock with targetTime each frame and writes the outcome to whichever
 * timescripit panel is current: the time left, or an enabled claim button. Both start() and
 * ClaimReward() set targetTime from that panel's minutes, so the deadline lives here while its
 * length and widgets belong to the panel.
 */
#include "frontend/TimeReward.h"

#include "frontend/mainmenu.h"
#include "frontend/timescripit.h"
#include "platform/ui/Button.h"
#include "platform/Engine.h"
#include "platform/ui/Text.h"
#include "settings/SettingsKeys.h"
#include "settings/GameSettings.h"

TimeReward* TimeReward::instance = nullptr;

namespace {
constexpr int kTimedRewardCoins = 30;
}

void TimeReward::inspect(bc::FieldList& in) { in.field("targetTime", targetTime); }

const bc::OperationTable& TimeReward::operations() const {
    static const auto table = bc::makeOperations<TimeReward>({
        {"ClaimReward", &TimeReward::ClaimReward},
    });
    return table;
}

void TimeReward::start() {
    // A copy returns before setting a target, so the wait already running in the first instance is
    // kept.
    if (instance && instance != this) {
        engine().destroy(&gameObject());
        return;
    }
    instance = this;
    targetTime = engine().clock().now() + interval();
    gameObject().dontDestroyOnLoad();
}

void TimeReward::onDestroy() {
    // A destroyed copy must not clear the pointer to the surviving instance.
    if (instance == this) instance = nullptr;
}

// The panel of an unloaded menu is gone: only the current one is touched.
void TimeReward::update() {
    timescripit* panel = timescripit::instance;
    const double now = engine().clock().now();
    if (targetTime > now) {
        // The label has no hours and no zero padding: 125.7 seconds show as "2 : 5", 3700 as "1 :
        // 40".
        remainingTime = {targetTime - now};
        if (panel && panel->displayText)
            panel->displayText->setText(std::to_string(remainingTime.minutes()) + " : " +
                                        std::to_string(remainingTime.seconds()));
        return;
    }
    if (panel && panel->claimButtom) {
        panel->displayText->gameObject().setActive(false);
        panel->claimButtom->setInteractable(true);
    }
}

void TimeReward::ClaimReward() {
    timescripit* panel = timescripit::instance;
    if (panel) panel->claimPanel->setActive(true);
    targetTime = engine().clock().now() + interval();
    bc::SettingsStore& store = engine().settings();
    store.setInt(keys::TotalScore, addSaturated(store.getInt(keys::TotalScore), kTimedRewardCoins));
    if (panel) panel->claimButtom->setInteractable(false);
    if (mainmenu::Score) mainmenu::Score->setText(std::to_string(store.getInt(keys::TotalScore)));
}

double TimeReward::interval() const {
    const timescripit* panel = timescripit::instance;
    // Without a panel the wait is 0, so the reward is due at the next update.
    return panel ? panel->timeInMinutes * 60.0 : 0.0;
}
