#pragma once
// The menu's daily reward: a row of day buttons, one claim per day, paying
// 100 to 600 coins over a cycle of six claims ("Days" counts the claims of
// the cycle). The moment the next claim is due is stored as six calendar
// keys, so the wait survives restarts; the countdown image empties over
// the day with game time, the countdown text follows the local clock.
#include <vector>

#include "frontend/TimeSpan.h"
#include "platform/Component.h"
#include "platform/ComponentRef.h"
#include "platform/LocalClock.h"

namespace bc {
class GameObject;
class Image;
class Text;
}  // namespace bc

class DailyRewardManage : public bc::Behaviour {
public:
    // The time source setting; the device clock serves in either case.
    enum class myEnum { InternetTime = 0, DeviceTime = 1 };

    BC_COMPONENT(DailyRewardManage, bc::Behaviour)
    unsigned hooks() const override { return kStart | kUpdate; }
    void inspect(bc::FieldList& in) override;
    const bc::OperationTable& operations() const override;

    static int dayCount;  // copy of "Days"

    myEnum mode = myEnum::DeviceTime;
    bc::Image* myImage = nullptr;  // the part of a day still to wait
    bc::DateTime dateFixed;        // when the next claim is due
    bc::DateTime currentTime;      // the clock when the wait was last computed
    TimeSpan remainingTime;
    float timeRemaining = 0;       // seconds
    bc::Text* timer = nullptr;
    // The day buttons in day order: a button, an animator, and children 0
    // and 1 shown while the day can be claimed, 2 the claimed mark.
    std::vector<bc::GameObject*> DayCoin;
    std::vector<bc::GameObject*> CoinRotate;  // per day: the spinning coin
    // Per day: the coin's spinning script (a class of the world's folder),
    // filled in by the scene builder.
    std::vector<bc::ComponentRef> coinSpins;
    bc::Text* coinText = nullptr;

    void AvailDailyReward();

    void start() override;
    void update() override;

private:
    void computeWait();
    // Starts or stops day k's coin spinning; an error line when the scene
    // gave it no spinning script.
    void spinCoin(std::size_t day, bool on);
    void storeDueTime();
    void offerDay(int day);
    void countDown();
    void offerDueDay();
};
