#pragma once
// What the bot does with its hands, apart from what it decides: press a
// button, tap a piece in the world, hold the stick, close a full-screen ad,
// answer the consent form, and let the frame run. The direct hands act on
// the engine itself (headless play); the window's hands act only through
// the mouse and keys of the desktop window, as a person's hands do.
#include <string>
#include <vector>

#include "platform/Math.h"

namespace bc {

class Button;
class Engine;
class TouchSelection;

class AutoplayHands {
public:
    virtual ~AutoplayHands() = default;

    // Presses the button; false when no press was made (it was not pressable).
    virtual bool press(Button& button) = 0;
    // Taps the piece where the camera shows it (pixels of the 1280x720
    // reference screen); false when no tap was made.
    virtual bool tap(TouchSelection& piece, Vec2 screenPoint) = 0;
    // Holds the stick at `axis` (each in -1..1) until told otherwise.
    virtual void hold(Vec2 axis) = 0;
    // Closes the full-screen ad, and agrees on the consent form.
    virtual void closeAd() = 0;
    virtual void answerConsent() = 0;
    // Lets one frame of the game run.
    virtual void runFrame() = 0;
    // What went wrong with the hands since the last call (a click that met
    // something else), one line each.
    virtual std::vector<std::string> takeNotes() { return {}; }
};

// The headless hands: a press clicks the button, a tap selects the piece,
// the stick is the engine's, and the frame is one engine step.
class DirectHands final : public AutoplayHands {
public:
    explicit DirectHands(Engine& engine) : engine_(engine) {}

    bool press(Button& button) override;
    bool tap(TouchSelection& piece, Vec2 screenPoint) override;
    void hold(Vec2 axis) override;
    void closeAd() override;
    void answerConsent() override;
    void runFrame() override;

private:
    Engine& engine_;
};

// The headless hands with a look after every frame: tests and benchmarks
// that watch the bot's runs override afterFrame() (or wrap the frame).
class WatchedHands : public AutoplayHands {
public:
    explicit WatchedHands(Engine& engine) : direct_(engine) {}

    bool press(Button& button) override { return direct_.press(button); }
    bool tap(TouchSelection& piece, Vec2 screenPoint) override { return direct_.tap(piece, screenPoint); }
    void hold(Vec2 axis) override { direct_.hold(axis); }
    void closeAd() override { direct_.closeAd(); }
    void answerConsent() override { direct_.answerConsent(); }
    void runFrame() override {
        direct_.runFrame();
        afterFrame();
    }

protected:
    virtual void afterFrame() {}
    DirectHands& direct() { return direct_; }

private:
    DirectHands direct_;
};

}  // namespace bc
