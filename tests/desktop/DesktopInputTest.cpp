// The window's keys and mouse as the engine's input: steering eases in
// while driving, a right drag and the wheel turn and zoom the view.
#include <gtest/gtest.h>

#include <SDL.h>

#include "desktop/DesktopInput.h"
#include "platform/Input.h"

namespace bc::desktop {
namespace {

// Only the type and the key code are set; the braces leave every other field zero, so no modifier
// is held.
SDL_Event keyEvent(SDL_Keycode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = key;
    return e;
}

class DesktopInputTest : public ::testing::Test {
protected:
    Input input;
    // Declared after `input`, because members are built in that order and this one is handed the
    // other.
    DesktopInput keys{input};
    bool driving = false;
    // The lambda reads `driving` at each call, so a test can get into the car midway by setting
    // the flag.
    void SetUp() override { keys.setDriving([this] { return driving; }); }
    // Runs `frames` frames of 1/60 s; the stick's x afterwards.
    float run(int frames) {
        for (int i = 0; i < frames; ++i) keys.update(1.0f / 60);
        return input.stick().x;
    }
};

TEST_F(DesktopInputTest, SteeringEasesInWhileDrivingAndIsAtOnceOnFoot) {
    keys.handle(keyEvent(SDLK_d, true));
    EXPECT_FLOAT_EQ(run(1), 1.0f) << "walking: the key is the stick";

    // The key goes up and one frame runs on foot, so that the steering measured next does not
    // start from the walking stick's full 1.0.
    keys.handle(keyEvent(SDLK_d, false));
    run(1);
    driving = true;
    keys.handle(keyEvent(SDLK_d, true));
    const float first = run(1);
    EXPECT_GT(first, 0.0f);
    EXPECT_LT(first, 0.1f) << "a wheel is turned, not flipped";
    // The key is still down and run() carries on from the last call, so this reads the stick after
    // 1 + 12 = 13 frames, about 0.22 s.
    EXPECT_LT(run(12), 0.6f) << "still turning in after a quarter of a second";
    EXPECT_FLOAT_EQ(run(20), 1.0f) << "full lock within half a second";
    keys.handle(keyEvent(SDLK_d, false));
    EXPECT_GT(run(3), 0.0f) << "and back not at once";
    EXPECT_FLOAT_EQ(run(12), 0.0f) << "but within a fifth of a second";
    keys.handle(keyEvent(SDLK_a, true));
    EXPECT_LT(run(30), -0.99f) << "the other way likewise";
}

TEST_F(DesktopInputTest, ARightDragTurnsAndTheWheelZoomsTheView) {
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_RIGHT;
    down.button.x = 100;
    down.button.y = 100;
    keys.handle(down);
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 200;
    // From the press at (100, 100) this is 100 pixels right and 10 up. Up is negative in window
    // coordinates and stays negative in look().
    move.motion.y = 90;
    keys.handle(move);
    input.beginFrame();
    EXPECT_FLOAT_EQ(input.look().x, 100 * DesktopInput::kDragDegreesPerPixel);
    EXPECT_FLOAT_EQ(input.look().y, -10 * DesktopInput::kDragDegreesPerPixel);
    EXPECT_TRUE(input.touches().empty()) << "a right drag is no touch";

    // Copying the press keeps the right button in the event; only the type differs.
    SDL_Event up = down;
    up.type = SDL_MOUSEBUTTONUP;
    keys.handle(up);
    keys.handle(move);
    input.beginFrame();
    EXPECT_FLOAT_EQ(input.look().x, 0) << "no turn once let go";

    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 2;
    keys.handle(wheel);
    input.beginFrame();
    EXPECT_FLOAT_EQ(input.zoom(), 2);
}

TEST_F(DesktopInputTest, ReboundKeysWalkAndTheOldOnesDoNot) {
    KeyBindings bindings;
    bindings.bind(KeyAction::Forward, SDLK_i);
    keys.setBindings(bindings);
    // W is never released, so the 1 read at the end can come only from I.
    keys.handle(keyEvent(SDLK_w, true));
    keys.update();
    EXPECT_FLOAT_EQ(input.stick().y, 0);
    keys.handle(keyEvent(SDLK_i, true));
    keys.update();
    EXPECT_FLOAT_EQ(input.stick().y, 1);
}

}  // namespace
}  // namespace bc::desktop
