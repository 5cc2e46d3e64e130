#pragma once
// The timed reward's countdown: a singleton that survives scene loads, so
// the wait starts when the menu first opens in a run of the app and goes
// on across scenes. A copy in a later load of the menu destroys itself.
// Nothing of it is stored: every run of the app starts a full wait.
#include "frontend/TimeSpan.h"
#include "platform/Component.h"
#include "platform/LocalClock.h"

class TimeReward : public bc::Behaviour {
public:
    BC_COMPONENT(TimeReward, bc::Behaviour)
    unsigned hooks() const override { return kStart | kUpdate; }
    void inspect(bc::FieldList& in) override;
    const bc::OperationTable& operations() const override;

    static TimeReward* instance;

    bc::DateTime countDown;   // not used
    double targetTime = 0;    // local wall seconds when the next reward is due
    TimeSpan remainingTime;

    // Pays 30 coins, shows the claim panel and starts the next wait.
    void ClaimReward();

    void start() override;
    void update() override;

protected:
    void onDestroy() override;

private:
    double interval() const;
};
