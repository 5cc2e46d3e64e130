#pragma once
// The menu's timed-reward panel: it shows the countdown of the TimeReward
// singleton and offers its claim button once the wait is over. Each menu
// registers its panel when its scene starts; the singleton reads the
// interval from the panel registered last.
#include "platform/Component.h"

namespace bc {
class Button;
class GameObject;
class Text;
}  // namespace bc

class timescripit : public bc::Behaviour {
public:
    BC_COMPONENT(timescripit, bc::Behaviour)
    unsigned hooks() const override { return kStart; }
    void inspect(bc::FieldList& in) override;
    const bc::OperationTable& operations() const override;

    // The panel of the current menu; cleared when that panel goes.
    static timescripit* instance;

    int timeInMinutes = 5;               // the wait between two timed rewards
    bc::Button* claimButtom = nullptr;
    bc::Text* displayText = nullptr;     // the countdown
    int rewardCoins = 30;                // not read: the reward is always 30
    bc::GameObject* claimPanel = nullptr;
    bc::Text* coinText = nullptr;        // the reward message

    void tim();  // the claim button

    void start() override;

protected:
    void onDestroy() override;
};
