// The window's start on the display: SDL falls back to its invisible
// offscreen driver when it cannot reach the X server (a loaded server now and
// then refuses a connection). A window opened there takes keys but no
// pointer, so every click of a window test misses; the start must refuse it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "desktop/DesktopApp.h"

namespace {

// A display that no server answers.
void unreachableDisplay() {
    setenv("DISPLAY", ":65000", 1);
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
}

TEST(StartDisplay, refuses_the_invisible_fallback_when_the_display_cannot_be_reached) {
    unreachableDisplay();
    const std::string problem = bc::startDisplay();
    EXPECT_NE(problem, "");
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u) << "SDL was left started on " << SDL_GetCurrentVideoDriver();
    SDL_Quit();
}

TEST(StartDisplay, takes_the_offscreen_driver_when_asked_for_by_name) {
    unreachableDisplay();
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    EXPECT_EQ(bc::startDisplay(), "");
    ASSERT_NE(SDL_GetCurrentVideoDriver(), nullptr);
    EXPECT_STREQ(SDL_GetCurrentVideoDriver(), "offscreen");
    SDL_Quit();
}

}  // namespace
