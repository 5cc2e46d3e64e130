#pragma once
// Checks in the background whether the internet can be reached, through the
// reachability service set on the engine (bc::Reachability), and covers the
// game with its connection-problem panel, paused, while it cannot.
//
// It checks at once and then every 5 seconds of real time (game time stops
// while it pauses the game):
//   - no network on the device: both flags false, panel shown, time scale 0;
//   - a network: time scale 1 and a probe of `address`, polled every 0.5 s.
//     Success: both flags true, time scale 1, panel hidden. An error:
//     hasInternetConnection false, panel shown, time scale 0. No answer within
//     30 s: warning "TimeOut", panel shown. After an error or a time-out the
//     checks start over with one at once, then every 5 seconds.
// Every check that finds a network sets the time scale to 1, so a game
// paused by anything else resumes at the next check.
//
// One instance survives scene loads; a later copy destroys its object.
#include <string>

#include "platform/Component.h"

namespace bc {
class GameObject;
class Reachability;
}  // namespace bc

class InternetChecker : public bc::Behaviour {
public:
    static constexpr double kCheckInterval = 5.0;
    static constexpr double kPollInterval = 0.5;
    static constexpr double kTimeOut = 30.0;

    ~InternetChecker() override;

    BC_COMPONENT(InternetChecker, bc::Behaviour)
    unsigned hooks() const override { return kStart | kUpdate; }
    void inspect(bc::FieldList& in) override;

    static InternetChecker* instance;

    bool isInternetOn = false;           // the device reports a network
    bool hasInternetConnection = false;  // the latest probe was answered with success
    std::string address = "http://example.com/";  // what a check probes
    bc::GameObject* connectionPanel = nullptr;    // shown while offline

    void start() override;
    void update() override;

protected:
    void awake() override;
    void onDestroy() override;

private:
    double now() const;
    bc::Reachability* reachability() const;
    void check();
    void poll();
    void succeed();
    void fail();
    void timeOut();
    void startOver();
    void showPanel(bool shown);
    void pauseGame();
    void resumeGame();

    bool probing_ = false;
    bool failing_ = false;  // in a streak of failed checks; its first one is retried at once
    double nextCheckAt_ = 0;
    double nextPollAt_ = 0;
    double probeStartedAt_ = 0;
    bool warnedNoService_ = false;
    bool pausedGame_ = false;  // the time scale is 0 because of this checker
};
