#pragma once
#include <string>

struct SDL_Window;

namespace bc::desktop {

// The game's window: SDL2 with an OpenGL 3.3 core context. Landscape
// 1280x720 to begin with, resizable, F11 toggles desktop full screen.
class Window {
public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Opens the window and its context; false with the reason in error().
    // `vsync` false runs frames as fast as they come (for timed runs).
    bool open(const std::string& title, int width, int height, bool vsync);
    const std::string& error() const { return error_; }

    void toggleFullScreen();
    bool fullScreen() const { return fullScreen_; }
    void setFullScreen(bool on) {
        if (on != fullScreen_) toggleFullScreen();
    }
    // Vsync on (when the display allows it) or off.
    void setVsync(bool on);
    void swap();
    // True when the swap waits for the display; otherwise the app caps the
    // frame rate itself.
    bool hasVsync() const { return vsync_; }
    int refreshRate() const;

    // Size of the GL surface in pixels (may differ from the window's size
    // in screen units on scaled displays).
    int pixelWidth() const;
    int pixelHeight() const;
    // Size in the units of mouse events.
    int width() const;
    int height() const;

    SDL_Window* sdl() const { return window_; }
    void* glContext() const { return context_; }

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool vsync_ = false;
    bool fullScreen_ = false;
    std::string error_;
};

}  // namespace bc::desktop
