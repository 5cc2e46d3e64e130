/*
 * Keeps a coin reward on a day-long wait between claims. On start the stored due time is loaded,
 * or set a day ahead when there is none, and computeWait turns it into the fill amount of the
 * image. That fill amount then steers update: above zero it counts down, otherwise it offers the
 * day button whose number equals the stored Days value. A claim sets a new due time, which refills
 * the image and so sends update back to counting, then pays by Days and advances it.
 */
#include "frontend/DailyRewardManage.h"

#include "frontend/mainmenu.h"
#include "platform/Animator.h"
#include "platform/ui/Button.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "settings/SettingsKeys.h"
#include "settings/GameSettings.h"

int DailyRewardManage::dayCount = 0;

namespace {

// Turns seconds into a fill fraction: 43200 seconds left give 0.5, a full day gives 1.
constexpr float kPerSecondOfDay = 1.1574074e-5f;  // 1 / 86400
constexpr int kSecondsPerDay = 86400;
// By "Days" before the claim; the seventh entry is reached only by a scene
// with more than six day buttons.
constexpr int kRewards[] = {100, 200, 300, 400, 500, 600, 1000};
constexpr int kCycleLength = 6;

void setInteractable(bc::GameObject* dayButton, bool on) {
    if (auto* button = dayButton->getComponent<bc::Button>()) button->setInteractable(on);
}

void showChild(bc::GameObject* object, int index, bool shown) {
    if (bc::GameObject* child = object->child(index)) child->setActive(shown);
}

}  // namespace

void DailyRewardManage::inspect(bc::FieldList& in) {
    in.ref("myImage", myImage);
    in.field("timeRemaining", timeRemaining);
    in.ref("timer", timer);
    in.refs("DayCoin", DayCoin);
    in.refs("CoinRotate", CoinRotate);
    in.ref("coinText", coinText);
    in.field("dayCount", dayCount);
}

const bc::OperationTable& DailyRewardManage::operations() const {
    static const auto table = bc::makeOperations<DailyRewardManage>({
        {"AvailDailyReward", &DailyRewardManage::AvailDailyReward},
    });
    return table;
}

namespace {

// The fields as the reward clock writes them; an edited or damaged store may
// hold anything.
bool isCalendarTime(const bc::DateTime& t) {
    return t.year >= 1 && t.year <= 9999 && t.month >= 1 && t.month <= 12 && t.day >= 1 && t.day <= 31 &&
           t.hour >= 0 && t.hour <= 23 && t.minute >= 0 && t.minute <= 59 && t.second >= 0 && t.second <= 59;
}

}  // namespace

void DailyRewardManage::start() {
    bc::SettingsStore& store = engine().settings();
    if (store.hasKey(keys::year)) {
        dateFixed = {store.getInt(keys::year), store.getInt(keys::month), store.getInt(keys::day),
                     store.getInt(keys::hour), store.getInt(keys::minute), store.getInt(keys::second)};
        // Counted on in whole seconds of 64 bits, an edited time is only a
        // reward far off or long due; it is kept as the player's store has it.
        if (!isCalendarTime(dateFixed))
            engine().log().warning("settings: the stored time of the next daily reward is no calendar time");
    } else {
        // With no stored time the wait starts now, and it is stored at once so that a restart does
        // not begin it again.
        dateFixed = bc::fromWallSeconds(static_cast<std::int64_t>(engine().clock().now()) + kSecondsPerDay);
        storeDueTime();
    }
    computeWait();
    // All buttons go off before offerDay switches one on; the other way round the offered day
    // would be disabled again.
    for (bc::GameObject* day : DayCoin) setInteractable(day, false);
    // The first day of a cycle is offered at once, whatever the wait.
    if (store.getInt(keys::Days) == 0) offerDay(0);
    dayCount = store.getInt(keys::Days);
}

void DailyRewardManage::update() {
    if (myImage->fillAmount() > 0)
        countDown();
    else
        offerDueDay();
}

void DailyRewardManage::countDown() {
    // The image drains by game time while the text is worked out from the clock, and it is the
    // image that decides when update moves on to offering.
    myImage->setFillAmount(myImage->fillAmount() - engine().deltaTime() * kPerSecondOfDay);
    remainingTime = {bc::toWallSeconds(dateFixed) - engine().clock().now()};
    timer->setText(std::to_string(remainingTime.hours()) + " : " + std::to_string(remainingTime.minutes()) + " : " +
                   std::to_string(remainingTime.seconds()));
    // dayCount comes from the store and may exceed the row of buttons, hence the second bound.
    for (int j = 0; j < dayCount && j < static_cast<int>(DayCoin.size()); ++j) showChild(DayCoin[j], 2, true);
}

// Day button 0 stays as the scene start left it.
void DailyRewardManage::offerDueDay() {
    dayCount = engine().settings().getInt(keys::Days);
    for (int j = 1; j < static_cast<int>(DayCoin.size()); ++j) {
        bc::GameObject* day = DayCoin[j];
        // With Days at 2, button 1 gets the claimed mark, button 2 is offered and buttons from 3
        // on stay disabled.
        if (j < dayCount) {
            setInteractable(day, false);
            showChild(day, 0, false);
            showChild(day, 1, false);
            showChild(day, 2, true);
        } else if (j == dayCount) {
            offerDay(j);
            showChild(day, 0, true);
            showChild(day, 1, true);
            showChild(day, 2, false);
        } else {
            setInteractable(day, false);
        }
    }
}

void DailyRewardManage::spinCoin(std::size_t day, bool on) {
    // A day without a coin object is passed over silently; only a coin without its script is
    // logged.
    if (day >= CoinRotate.size() || !CoinRotate[day]) return;
    auto* spin = day < coinSpins.size() ? bc::componentCast<bc::Behaviour>(coinSpins[day].get(engine())) : nullptr;
    if (spin)
        spin->setEnabled(on);
    else
        engine().log().error(std::string(on ? "Enabling" : "Disabling") + ": no script 'CoinRotate' on '" +
                             CoinRotate[day]->name() + "'.");
}

void DailyRewardManage::offerDay(int day) {
    if (day >= static_cast<int>(DayCoin.size())) return;
    setInteractable(DayCoin[day], true);
    spinCoin(static_cast<std::size_t>(day), true);
}

void DailyRewardManage::AvailDailyReward() {
    bc::SettingsStore& store = engine().settings();
    // The new wait runs from the moment of the claim, not from the old due time, so claiming late
    // does not shorten it.
    dateFixed = bc::fromWallSeconds(static_cast<std::int64_t>(engine().clock().now()) + kSecondsPerDay);
    storeDueTime();
    computeWait();
    const int days = store.getInt(keys::Days);
    // The check keeps a stored count outside the table from indexing it; such a claim pays nothing
    // but still restarts the wait. With Days at 2 the claim pays 300 and Days becomes 3.
    if (days >= 0 && days < static_cast<int>(std::size(kRewards))) {
        const int reward = kRewards[days];
        store.setInt(keys::TotalScore, addSaturated(store.getInt(keys::TotalScore), reward));
        coinText->setText("You Got " + std::to_string(reward) + " Free Coins!");
    }
    if (mainmenu::Score) mainmenu::Score->setText(std::to_string(store.getInt(keys::TotalScore)));
    store.setInt(keys::Days, addSaturated(days, 1));
    for (std::size_t j = 0; j < DayCoin.size(); ++j) {
        setInteractable(DayCoin[j], false);
        if (auto* animator = DayCoin[j]->getComponent<bc::Animator>()) animator->setEnabled(false);
        spinCoin(j, false);
    }
    // The sixth claim pays 600 and raises Days from 5 to 6; dropping the key then begins a new
    // cycle.
    if (store.getInt(keys::Days) == kCycleLength) store.deleteKey(keys::Days);
    dayCount = store.getInt(keys::Days);
}

void DailyRewardManage::computeWait() {
    currentTime = engine().clock().dateTime();
    // A due time already past gives a negative wait, so update goes straight to offering. Six
    // hours left give 21600 seconds and a fill of 0.25.
    remainingTime = {bc::toWallSeconds(dateFixed) - engine().clock().now()};
    timeRemaining = static_cast<float>(remainingTime.totalHours() * 3600.0);
    myImage->setFillAmount(timeRemaining * kPerSecondOfDay);
}

// The six keys describe one moment and are written together, because start reads them all as soon
// as the year key exists.
void DailyRewardManage::storeDueTime() {
    bc::SettingsStore& store = engine().settings();
    store.setInt(keys::year, dateFixed.year);
    store.setInt(keys::month, dateFixed.month);
    store.setInt(keys::day, dateFixed.day);
    store.setInt(keys::hour, dateFixed.hour);
    store.setInt(keys::minute, dateFixed.minute);
    store.setInt(keys::second, dateFixed.second);
}
